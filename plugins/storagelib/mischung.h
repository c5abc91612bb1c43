// mischung.h: mixing two water volumes without losses.
#pragma once

// Temperature of volume v1 at t1 mixed with volume v2 at t2, both in the same
// unit (m3 or shares of a tank) [°C]: the energy-weighted mean
//   T = (v1 t1 + v2 t2) / (v1 + v2).
// Nothing to mix (v1 + v2 = 0) leaves t1.
inline long double Mischtemperatur(long double v1, long double t1, long double v2, long double t2) {
  const long double summe = v1 + v2;
  return summe == 0 ? t1 : (v1 * t1 + v2 * t2) / summe;
}
