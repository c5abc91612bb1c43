// wirkungsgradkurve.h: the efficiency curve of a collector for the collector
// dialogs: η = η0 − a1 ΔT / G − a2 ΔT² / G over ΔT = 0 to 300 K, where it
// reaches zero, and the text the curve is exported as.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TKurvenparameter {
  double a1 = 0;    // linear loss coefficient [W/(m² K)]
  double a2 = 0;    // quadratic loss coefficient [W/(m² K²)]
  double Eta0 = 0;  // conversion factor [-]
  double G = 800;   // irradiance [W/m²]
};

constexpr int KurveBisDeltaT = 300;  // [K]

// The efficiency at ΔT [K] in per cent.
double Wirkungsgrad(const TKurvenparameter& p, double deltaT);
// The ΔT at which the efficiency reaches zero: the positive root of the
// quadratic; with a2 = 0 the root of the line, η0 G / a1; none when both
// coefficients are 0 (or the irradiance is none).
std::optional<double> Nulldurchgang(const TKurvenparameter& p);
// The export: the line "a1= ..  a2=.. a0=.. g=..", then one line "ΔT;η" for
// each whole ΔT from 0 to 300, numbers in the general format with the
// user's decimal separator.
std::vector<std::string> KurvenExport(const TKurvenparameter& p);
