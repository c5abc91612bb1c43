// horizontbild.h: the horizon editor's chart drawn on the foundation's
// canvas: the horizon, the obstacles, the sun's paths on three days of the
// year, and the grid with its labels around the chart.
#pragma once

#include <array>

#include "foundation/komponenten/zeichnen.h"
#include "plugins/solarbasis/hindernis.h"
#include "plugins/solarbasis/horizontdiagramm.h"

struct TVerschattungsparameter;

// Where an obstacle was drawn, in chart pixels, for places 1 to 21 (index
// place − 1); the rectangles of empty places stay as they were.
using THindernisflaechen = std::array<TRechteck, MaxHindernisse>;

// The chart `diagramm` with its top left corner at `box` (Left, Top) of the
// surface, on a paint area `flaechenbreite` pixels wide: white background,
// the horizon filled grey below its line (values rounded to whole degrees),
// houses hatched red and trees hatched green, the sun's paths at the
// equinox and the solstices for the latitude of the parameters, then the
// grid and the labels around the box (directions for the hemisphere).
void ZeichneHorizontbild(TZeichenflaeche& flaeche, const TRechteck& box, int flaechenbreite,
                         const TVerschattungsparameter& parameter, bool nordhalbkugel,
                         THindernisflaechen& hindernisflaechen);

// The drawing mode's rubber band from the last fixed point to the mouse:
// a dashed black line, in chart pixels of a chart at `box`.
void ZeichneGummiband(TZeichenflaeche& flaeche, const TRechteck& box, TPunkt von, TPunkt bis);
