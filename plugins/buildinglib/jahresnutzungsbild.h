// jahresnutzungsbild.h: the year strip of a use calendar, drawn on any
// surface: one line a day in its week type's colour, a black line between two
// months and the month labels over it. The year-use and use-profile dialogs
// show it and the building's report saves it as a picture.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/komponenten/zeichnen.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"

// 365 day lines and 11 month lines.
inline constexpr int32_t JahresstreifenBreite = KalenderTage + 11;
inline constexpr int32_t JahresstreifenHoehe = 40;

// The colour of a calendar entry: 0 no use, 1 to 3 week A to C; any other
// entry is drawn as no use.
TFarbe Wochentypfarbe(uint8_t wochentyp);

// The strip from (0, 0), `hoehe` pixels high, on the surface, its labels in
// the surface's font; pen and brush are given back as they were, the font
// colour is left black.
void ZeichneJahresstreifen(TZeichenflaeche& flaeche, std::span<const uint8_t, KalenderTage> kalender,
                           int32_t hoehe = JahresstreifenHoehe);

// The month (1 to 12) a click at x in the strip hits: the first whose closing
// black line lies at or right of x, December right of November's line.
int32_t MonatImJahresstreifen(int32_t x);
