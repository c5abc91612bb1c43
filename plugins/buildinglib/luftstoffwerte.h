// luftstoffwerte.h: the properties of air that the building model uses.
#pragma once

namespace luftstoff {
inline constexpr double Kelvin = 273.15;         // 0 °C [K]
inline constexpr double MolarMassAir = 0.02897;  // [kg/mol]
inline constexpr double GasConstant = 8.314472;  // [J/(mol K)]
}  // namespace luftstoff

// Dew point [°C] of air at T [°C] and relative humidity phi [-], from the
// Clausius-Clapeyron relation with L / R_v = 1 / 1.85e-4 K:
//   1 / (1 / (T + 273.15) − 1.85e-4 ln phi) − 273.15.
// Dry air (phi ≤ 0) has no dew point and gives −1000 °C.
double DewPoint(double phi, double T);

// Density of dry air [kg/m³] at pressure p [Pa] and T [°C], from the ideal
// gas law with the molar mass 0.02897 kg/mol and R = 8.314472 J/(mol K):
//   p × 0.02897 / ((T + 273.15) × 8.314472).
constexpr double AirDensity(double p, double T) {
  return p * luftstoff::MolarMassAir / ((T + luftstoff::Kelvin) * luftstoff::GasConstant);
}

// Specific heat capacity of air at T [°C] [J/(kg K)]:
//   c_p = a × (a × 3.94853e-4 − 0.192536) + 1027.93, a = T + 273.15.
constexpr double AirHeatCapacity(double T) {
  const double a = T + luftstoff::Kelvin;
  return a * (a * 3.94853e-4 - 0.192536) + 1027.93;
}

// Volumetric heat capacity of air at p [Pa] and T [°C] [J/(m³ K)].
constexpr double AirVolumetricHeatCapacity(double p, double T) { return AirDensity(p, T) * AirHeatCapacity(T); }
