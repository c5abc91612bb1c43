// sonnenstand.h: the sun's position in the sky hour by hour, and the angle
// helpers of the radiation processor.
//
// Angles are radians; azimuths count from south, positive towards west and
// negative towards east. Days and hours are those of the simulation year of
// 365 days: day 1 to 365, hour of the year 1 to 8760.
#pragma once

#include <cstdint>

// The month 0 (January) to 11 (December) of an hour of the year counted from
// 1: hours 1 to 744 give 0, 745 to 1416 give 1, ..., 8017 to 8760 give 11.
// Hours before the first give 0, hours after the last 11.
int32_t MonatDerStunde(int32_t stunde);

// The angle [rad] whose sine is s and whose cosine has the sign of c: ±π/2
// with the sign of s when |s| ≥ 1; otherwise r = arctan(s / √(1 − s²)),
// which becomes π − r (r ≥ 0) or −r − π (r < 0) when c < 0. A c of 0 counts
// as positive.
double WinkelAusSinus(double c, double s);

// Declination of the sun on day n [rad] by Cooper's equation
// (Duffie & Beckman, Solar Engineering of Thermal Processes, eq. 1.6.1a):
//   δ = 23.45° × sin(2π (284 + n) / 365)
// It differs from the true declination by up to about 1.1°.
double solarDeclination(int32_t tag);

// Equation of time on day n [min], a Fourier series of three harmonics:
//   E = 7.3525 cos(2πn/365 + 85.9°) + 0.0066 + 9.9359 cos(4πn/365 + 108.9°)
//       + 0.3387 cos(6πn/365 + 105.2°)
// It stays within about 0.4 min of the astronomical value.
double equationOfTime(int32_t tag);

// Extraterrestrial irradiance on a plane normal to the sun's rays on day n
// [W/m²]: the solar constant 1367 W/m² corrected for the distance of the
// earth from the sun,
//   G0n = 1367 (1 + 0.033 cos(2π n / 365))
// (Duffie & Beckman, eq. 1.4.1a). On the horizontal it is G0n sin α; no
// hourly irradiance at the ground exceeds G0n.
double extraterrestrialIrradiance(int32_t tag);

// Hour angle [rad] of hour t of the day (0 to 23), negative before solar
// noon: ω = ((t + ½ + Δt + E/60) / 12 − 1) π, the ½ left out when the
// weather data stand for the start of their hour. Δt [h] takes the clock to
// solar time without the equation of time E [min].
double hourAngle(int32_t stundeDesTages, bool stundenanfang, double zeitkorrektur, double zeitgleichung);

// Where the sun stands, for latitude φ, declination δ and hour angle ω.
struct SunPosition {
  double sinAltitude = 0;  // sin α = sin φ sin δ + cos φ cos δ cos ω [-]
  // cos α as (cos ω sin φ cos δ − cos φ sin δ) / cos ψ [-]; 0 when the sun
  // stands exactly east or west, where that quotient has no value.
  double cosAltitude = 0;
  double altitude = 0;     // α [rad], from the sine and cos α above, at most π/2
  double azimuth = 0;      // ψ [rad], 0 south, positive towards west
};
// The azimuth follows tan ψ = sin ω / (cos ω sin φ − cos φ tan δ), turned
// into the half of the sky the hour angle points to: east in the morning,
// west in the afternoon, with ω taken within ±180° (−195° counts as +165°,
// an evening sun in the north-west). Meant for the sun
// above the horizon; below it the altitude is still the sun's, the azimuth
// that of the same formula.
SunPosition sunPosition(double breitengrad, double deklination, double stundenwinkel);
