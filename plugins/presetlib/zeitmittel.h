// zeitmittel.h: the temperatures that the loads record as means over the
// steps in which something flowed.
#pragma once

#include <cstdint>

#include "foundation/komponenten/ergrec.h"

// A temperature of a ratio record (kind 17): step minutes x temperature in
// the first series and the step minutes in the second while the temperature
// is above 0 (something flowed), else 0 in both, so that the record yields
// the mean over the steps in which it held.
inline void SetzeZeitmittel(Ergrec& e, double temperatur, int32_t minuten) {
  const bool gueltig = temperatur > 0;
  e.Wert = gueltig ? minuten * temperatur : 0.0;
  e.Wert2 = gueltig ? minuten : 0.0;
}
