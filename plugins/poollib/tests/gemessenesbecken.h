// gemessenesbecken.h: the evaporation of an unoccupied outdoor pool as it
// was measured, for the pool's tests. C. C. Smith, G. O. G. Löf and
// R. W. Jones ("Measurement and analysis of evaporation from an inactive
// outdoor swimming pool", Solar Energy 53 (1994) 3-7) found 72 % of what the
// ASHRAE Handbook - HVAC Applications' equation
//   w = A (p_w - p_a) (0.089 + 0.0782 V) / Y   [kg/s; m², kPa, m/s, kJ/kg]
// gives in still air and 84 % at 2.24 m/s; between the two the share is
// taken linear, beyond 2.24 m/s it stays 84 %. p_w is the saturation pressure
// over water at the water's temperature, p_a the air's vapour pressure,
// both by Hyland-Wexler; V the air velocity over the water.
#pragma once

#include <algorithm>

#include "foundation/tests/hylandwexler.h"

// The heat that evaporation carries off, w Y per m² [W/m²], of water at
// tWasser under air at tLuft [°C] of relative humidity phi [-] and
// velocity v [m/s]; 0 when the air is the moister.
inline double GemesseneVerdunstung(double tWasser, double tLuft, double phi, double v) {
  const double anteil = 0.72 + (0.84 - 0.72) * std::min(v, 2.24) / 2.24;
  const double dp = HylandWexler::UeberWasser(tWasser) - phi * HylandWexler::UeberWasser(tLuft);  // [Pa]
  return std::max(dp, 0.0) * (0.089 + 0.0782 * v) * anteil;
}
