// luftstoffwerte.h: the properties of air that the building model uses.
#pragma once

// Dew point [°C] of air at T [°C] and relative humidity phi [-], from the
// Clausius-Clapeyron relation with L / R_v = 1 / 1.85e-4 K:
//   1 / (1 / (T + 273.15) − 1.85e-4 ln phi) − 273.15.
// Dry air (phi ≤ 0) has no dew point and gives −1000 °C.
double DewPoint(double phi, double T);

// Density of dry air [kg/m³] at pressure p [Pa] and T [°C], from the ideal
// gas law with the molar mass 0.02897 kg/mol and R = 8.314472 J/(mol K):
//   p × 0.02897 / ((T + 273.15) × 8.314472).
// The rooms take the volumetric heat capacity of their air from it.
double AirDensity(double p, double T);
