// schwimmbadtabellen.h: the property tables and constants of the pool's heat
// balance: covers, solar absorptance of the basin, the share of the global
// irradiance that enters the water, the wind factors of an outdoor pool and
// the air properties by temperature band.
#pragma once

#include <array>
#include <cstddef>

// One cover kind: its name (the dialog's and the report's), the share of the
// irradiance it lets through, and its own heat-transfer coefficient, which
// lies in series with the surface coefficient on the covered share.
struct TAbdeckung {
  const char* Name;
  double Transmission;           // solar transmittance [-]
  double Waermeuebergang;        // [W/(m² K)]
};

// Index = abdeckungsart; kind 0 is "no cover".
inline constexpr std::array<TAbdeckung, 7> Abdeckungen = {{
    {"", 1.0, 1.0},
    {"Rolladen nicht transparent", 0.1, 5.0},
    {"Rolladen teiltransparent", 0.42, 5.0},
    {"Rolladen transparent", 0.45, 5.0},
    {"Folie transparent", 0.5, 7.0},
    {"Folie", 0.3, 7.0},
    {"Schaumstoff", 0.1, 3.0},
}};

// Solar absorptance of the basin [-] by tile colour (0 white, 1 light blue,
// 2 turquoise, 3 dark blue) and depth class 1..4 (index class - 1): a deeper
// and darker basin absorbs more of the light that enters the water.
inline constexpr std::array<std::array<double, 4>, 4> Absorptionsgrade = {{
    {0.75, 0.81, 0.86, 0.88},
    {0.87, 0.90, 0.93, 0.94},
    {0.87, 0.90, 0.93, 0.94},
    {0.96, 0.98, 0.99, 1.00},
}};

// Share of the global irradiance that enters the water rather than being
// reflected at the surface [-], by the sun's elevation in steps of 5°
// (index = elevation in degrees, rounded, div 5).
inline constexpr std::array<double, 19> Eindringanteile = {
    0.0,   0.4165, 0.6521, 0.7876, 0.8665, 0.9129, 0.9403, 0.9566, 0.9663, 0.972,
    0.9755, 0.9775, 0.9786, 0.9792, 0.98,  0.981,  0.982,  0.989,  0.989};

// Wind over an outdoor pool: the weather's wind speed times a factor of the
// surroundings (lage 0 very open .. 3 very sheltered) and one of the wind
// protection (windschutz 0 none, 1 partial, 2 present) [-].
inline constexpr std::array<double, 4> Lagefaktoren = {1.0, 0.8, 0.6, 0.4};
inline constexpr std::array<double, 3> Windschutzfaktoren = {1.0, 0.8, 0.6};

// Air properties of one temperature band.
struct TLuftstoffwerte {
  double Waermeleitfaehigkeit;  // lambda [W/(m K)]
};

// The four bands: T <= 0, 0 < T < 10, 10 <= T <= 20, T > 20 [°C].
inline constexpr std::array<TLuftstoffwerte, 4> Luftstoffwertebaender = {{
    {0.02263},
    {0.02418},
    {0.02569},
    {0.02716},
}};

inline constexpr double CpWasser = 4180.0;            // specific heat of water [J/(kg K)]
inline constexpr double DichteWasser = 1000.0;        // [kg/m³]
inline constexpr double CpLuft = 1007.0;              // specific heat of air [J/(kg K)]
inline constexpr double Luftdruck = 98000.0;          // total air pressure [Pa]
inline constexpr double Feuchtefaktor = 0.6222;       // molar mass ratio water / dry air [-]
// Emissivity of the water surface 0.91 times the Stefan-Boltzmann constant
// 5.67e-8 [W/(m² K⁴)].
inline constexpr double Strahlungskonstante = 5.1597e-8;
