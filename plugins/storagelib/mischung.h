// mischung.h: mixing two water volumes without losses.
#pragma once

// Temperature of volume v1 at t1 mixed with volume v2 at t2, both in the same
// unit (m3 or shares of a tank) [°C]: the energy-weighted mean
//   T = (v1 t1 + v2 t2) / (v1 + v2).
// Nothing to mix (v1 + v2 = 0) leaves t1.
inline double Mischtemperatur(double v1, double t1, double v2, double t2) {
  const double summe = v1 + v2;
  return summe == 0 ? t1 : (v1 * t1 + v2 * t2) / summe;
}
