// feuchteluft.h: the properties of moist air that the air collector, its
// circuit and the air systems use. Moist air is given by its temperature T
// [°C], its total pressure p [Pa] and its mixing ratio x [kg water vapour
// per kg dry air]; values per kg of moist air are divided by (1 + x).
//
// The fits are kept as they were measured, including two molar-mass
// expressions: VolumenstromAusMassenstrom counts moles with
// x/MWasser + 1/MLuft, MassenstromAusVolumenstrom weighs them with
// (x MWasser + MLuft)/(1 + x), so that the two conversions are 0.2 % apart
// at x = 0.01 and are not each other's inverse.
//
// Pure functions: no state, no allocation.
#pragma once

#include <cmath>
#include <limits>

namespace FeuchteLuft {

inline constexpr double R = 8.314472;          // universal gas constant [J/(mol K)]
inline constexpr double MWasser = 0.0180153;   // molar mass of water [kg/mol]
inline constexpr double MLuft = 0.02897;       // molar mass of dry air [kg/mol]
inline constexpr double T0K = 273.15;          // 0 °C [K]

// The quotients of the molar masses, taken from the decimal values in
// extended precision and rounded once.
inline constexpr double EinsDurchMLuft = static_cast<double>(1.0L / 0.02897L);
inline constexpr double MLuftDurchMWasser = static_cast<double>(0.02897L / 0.0180153L);
inline constexpr double MWasserDurchMLuft = static_cast<double>(0.0180153L / 0.02897L);

namespace detail {
// The two argument errors, QuelException (FehlerRechenfehler), out of line.
[[noreturn]] void MischungsverhaeltnisNegativ();
[[noreturn]] void DruckNegativ();
}  // namespace detail

// Volume flow [m³/h] of the mass flow m [kg/s]. A negative mixing ratio,
// then a negative pressure, raises QuelException; a mass flow or a
// temperature that is not a number is handed back; p = 0 gives NaN.
inline double VolumenstromAusMassenstrom(double m, double T, double p, double x) {
  if (x < 0) detail::MischungsverhaeltnisNegativ();
  if (p < 0) detail::DruckNegativ();
  if (std::isnan(m)) return m;
  if (std::isnan(T)) return T;
  const double n = m * (x / MWasser + EinsDurchMLuft) / (1 + x);  // [mol/s]
  if (p == 0) return std::numeric_limits<double>::quiet_NaN();
  return 3600 * n * R * (T + T0K) / p;
}

// Mass flow [kg/s] of the volume flow V [m³/h]; no checks.
inline double MassenstromAusVolumenstrom(double V, double T, double p, double x) {
  return (x * MWasser + MLuft) / (1 + x) * p * (V / 3600) / ((T + T0K) * R);
}

// [kg/m³]
inline double DichteFeuchteLuft(double T, double p, double x) {
  return (1 + x) / (x / MWasser + EinsDurchMLuft) * p / ((T + T0K) * R);
}

// [J/kg]
inline double EnthalpieTrockeneLuft(double T) { return 1013.78 * (T + T0K) + 1337.02; }

// [J/kg]; the bracket is in kJ/kg (2502.8 at 0 °C, 2676.4 at 100 °C).
inline double EnthalpieWasserdampf(double T) {
  const double TK = T + T0K;
  return 1000 * (((-1.31418e-5 * TK + 0.0117495) * TK - 1.70849) * TK + 2360.69);
}

// [J per kg moist air]
inline double EnthalpieFeuchteLuft(double T, double x) {
  return (EnthalpieWasserdampf(T) * x + EnthalpieTrockeneLuft(T)) / (1 + x);
}

// [J/(kg K)]
inline double CpTrockeneLuft(double T) {
  const double TK = T + T0K;
  return (3.94853e-4 * TK - 0.192536) * TK + 1027.93;
}

// [J/(kg K)]: the slope of EnthalpieWasserdampf in the absolute
// temperature; 0 below 2 °C and -1 above 220 °C, where the fit ends.
inline double CpWasserdampf(double T) {
  if (T < 2) return 0;
  if (T > 220) return -1;
  const double TK = T + T0K;
  return 1000 * ((-3.94254e-5 * TK + 0.023499) * TK - 1.70849);
}

// [J/(kg K) per kg moist air]
inline double CpFeuchteLuft(double T, double x) { return (CpWasserdampf(T) * x + CpTrockeneLuft(T)) / (1 + x); }

// [W/(m K)]
inline double WaermeleitfaehigkeitTrockeneLuft(double T) {
  const double TK = T + T0K;
  return (-3.10943e-8 * TK + 9.5334e-5) * TK + 3.88734e-4;
}

// [W/(m K)]; this fit takes the temperature in °C.
inline double WaermeleitfaehigkeitWasserdampf(double T) { return (0.08 * T + 17.1) / 1000; }

// [W/(m K)]: the two conductivities weighted with y·y^(1/3) of their mole
// fractions y.
inline double WaermeleitfaehigkeitFeuchteLuft(double T, double x) {
  const double yW = (x / MWasser) / (x / MWasser + EinsDurchMLuft);
  const double yL = 1 - yW;
  const double gL = yL * std::cbrt(yL);
  const double gW = yW * std::cbrt(yW);
  return (WaermeleitfaehigkeitTrockeneLuft(T) * gL + WaermeleitfaehigkeitWasserdampf(T) * gW) / (gL + gW);
}

// Saturation pressure of water vapour [Pa]: over liquid water from 0 °C
// (about 2339 Pa at 20 °C), over ice below it (about 103 Pa at -20 °C).
// Both are fits exp(a / TK + b + c TK + d TK²) to the Hyland-Wexler
// equations, within 0.03 % from -100 to 0 °C over ice and from 0 to 200 °C
// over water.
inline double Saettigungsdampfdruck(double T) {
  const double TK = T + T0K;
  if (T < 0) return std::exp(-5979.0359 / TK + 26.787104 + (0.0089335224 - 1.2370036e-5 * TK) * TK);
  return std::exp(-6330.9462 / TK + 33.841746 + (1.2209784e-5 * TK - 0.018889264) * TK);
}

// Relative humidity [-] of air with mixing ratio x; values above 1 stay.
inline double RelativeFeuchte(double T, double p, double x) {
  if (x == 0) return 0;
  const double yW = 1 / (1 / (x * MLuftDurchMWasser) + 1);
  return yW * p / Saettigungsdampfdruck(T);
}

// Mixing ratio [kg/kg] of air with relative humidity phi. Where the
// saturation pressure reaches the total pressure (about 100 °C at normal
// pressure) the air takes any amount of vapour: +infinity.
inline double MischungsverhaeltnisAusRelFeuchte(double T, double p, double phi) {
  double f = phi * Saettigungsdampfdruck(T) / p;
  if (f > 1) f = 1;
  return MWasserDurchMLuft * f / (1 - f);
}

}  // namespace FeuchteLuft
