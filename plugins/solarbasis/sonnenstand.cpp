#include "plugins/solarbasis/sonnenstand.h"

#include <cmath>
#include <numbers>

#include "foundation/kern/simzeit.h"

namespace {
constexpr double pi = std::numbers::pi;
constexpr double Solarkonstante = 1367.0;  // [W/m²]
}  // namespace

int32_t MonatDerStunde(int32_t stunde) {
  int32_t monat = 0;
  while (monat < 11 && stunde > Monatsanfaenge[static_cast<size_t>(monat) + 1] * 24) ++monat;
  return monat;
}

double WinkelAusSinus(double c, double s) {
  if (std::abs(s) >= 1.0) return std::copysign(pi / 2, s);
  const double r = std::atan(s / std::sqrt(1.0 - s * s));
  if (c >= 0.0) return r;
  return r >= 0.0 ? pi - r : -r - pi;
}

double solarDeclination(int32_t tag) {
  constexpr double maximaleDeklination = 0.4092797;  // 23.45° [rad]
  return maximaleDeklination * std::sin(2.0 * pi * (284 + tag) / 365.0);
}

double equationOfTime(int32_t tag) {
  // The phases 85.9°, 108.9° and 105.2° as fractions of π.
  const double n = tag;
  return 7.3525 * std::cos((2.0 * n / 365.0 + 85.9 / 180.0) * pi) + 0.0066 +
         9.9359 * std::cos((4.0 * n / 365.0 + 108.9 / 180.0) * pi) +
         0.3387 * std::cos((6.0 * n / 365.0 + 105.2 / 180.0) * pi);
}

double extraterrestrialIrradiance(int32_t tag) {
  return Solarkonstante * (1.0 + 0.033 * std::cos(2.0 * pi * tag / 365.0));
}

double hourAngle(int32_t stundeDesTages, bool stundenanfang, double zeitkorrektur, double zeitgleichung) {
  const double mitte = stundenanfang ? 0.0 : 0.5;
  return ((stundeDesTages + mitte + zeitkorrektur + zeitgleichung / 60.0) / 12.0 - 1.0) * pi;
}

SunPosition sunPosition(double breitengrad, double deklination, double stundenwinkel) {
  // The half of the sky is told by the sign of the hour angle, which holds
  // only within ±180°: an hour angle past midnight (a clock far from its
  // zone's meridian, or one already in solar time) is brought into that range.
  stundenwinkel = std::remainder(stundenwinkel, 2.0 * pi);
  const double sinPhi = std::sin(breitengrad), cosPhi = std::cos(breitengrad);
  const double sinDelta = std::sin(deklination), cosDelta = std::cos(deklination);
  const double sinOmega = std::sin(stundenwinkel), cosOmega = std::cos(stundenwinkel);
  SunPosition s;
  s.sinAltitude = sinPhi * sinDelta + cosPhi * cosDelta * cosOmega;

  // The arctangent gives ψ in (−90°, 90°); a sun behind the east-west line
  // (north of it in the northern hemisphere) needs the other half circle.
  const double f = cosOmega * sinPhi - cosPhi * std::tan(deklination);
  double psi;
  if (f != 0.0) psi = std::atan(sinOmega / f);
  else psi = stundenwinkel >= 0.0 ? pi / 2 : -pi / 2;
  if (stundenwinkel < 0.0 && psi > 0.0) psi -= pi;
  else if (stundenwinkel > 0.0 && psi < 0.0) psi += pi;
  s.azimuth = psi;

  const double cosPsi = std::cos(psi);
  s.cosAltitude = cosPsi != 0.0 ? (cosOmega * sinPhi * cosDelta - cosPhi * sinDelta) / cosPsi : 0.0;
  s.altitude = WinkelAusSinus(s.cosAltitude, s.sinAltitude);
  if (s.altitude > pi / 2) s.altitude = pi - s.altitude;
  return s;
}
