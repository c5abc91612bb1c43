// strahlungsaufteilung.h: the sun's position for an hour of the weather
// year and the split of the measured global irradiance on the horizontal
// into its beam and diffuse parts.
//
// The weather component runs this once per hour when it loads a weather
// file; the radiation processors of the collectors then take beam and
// diffuse from its hourly block.
#pragma once

#include <cstdint>

// Where and how the hours of a weather file are placed in solar time.
struct SunSite {
  double latitude = 0;        // φ [rad], north positive
  double timeCorrection = 0;  // Δt from clock to solar time [h]; 20 or more: the hours are solar time already
  bool hourStart = false;     // an hour's value stands for its start (else its middle)
};

// The sun and the irradiance split of one hour.
struct HourlySun {
  double beam = 0;      // beam on the horizontal [W/m²]
  double diffuse = 0;   // diffuse on the horizontal [W/m²]
  double altitude = 0;  // α [rad]; 0 unless the sun is clear of the horizon
  double azimuth = 0;   // [rad], 0 south, west positive; 0 unless the sun is clear of the horizon
  double kt = 0;        // clearness index [-], 0 to 1
};

// Diffuse part of the global irradiance g [W/m²] by the correlation of Reindl
// with the sun altitude (Reindl, Beckman & Duffie, Solar Energy 45 (1990),
// the form with kt and sin α), each band bounded as the correlation's data:
//   kt <= 0.3:        D = (1.02 − 0.254 kt + 0.0123 sin α) g, 0 .. g
//   0.3 < kt <= 0.78: D = (1.4 − 1.749 kt + 0.177 sin α) g,    0.1 g .. 0.97 g
//   kt > 0.78:        D = (0.486 kt − 0.182 sin α) g,          0.1 g .. g
double reindlDiffuse(double kt, double sinAltitude, double g);

// The sun of hour n (1 to 8760, 1 = 1 January 00:00 to 01:00) of the 365-day
// year and the split of that hour's global irradiance g [W/m²]:
// - the hour angle at the middle of the hour, or at its start (hourStart, or
//   a file in solar time), with Cooper's declination and the equation of
//   time (sonnenstand.h); the angle is not reduced to ±π;
// - below sin α = −0.05 night: all 0; below 0.08 the sun grazes the horizon:
//   all of g is diffuse, the rest 0;
// - otherwise kt = g / G0 with the extraterrestrial horizontal irradiance
//   G0 = 1367 (1 + 0.033 cos(2π N/365)) sin α, g being capped at G0 (so
//   beam + diffuse may fall short of g), and the diffuse part by
//   reindlDiffuse.
HourlySun sunAndSplit(int32_t hour, double g, const SunSite& site);
