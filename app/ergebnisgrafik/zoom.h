// zoom.h: zooming a result graph into a rectangle dragged over its plot, and
// back again step by step. The time under the rectangle becomes the window of
// the calendar view that suits its length, the values under it the range of
// every visible y axis.
#pragma once

#include <cstdint>
#include <vector>

#include "app/ergebnisgrafik/grafikrecord.h"
#include "foundation/komponenten/zeichnen.h"

class TGrafikModell;
class TXAchse;
class TYAchse;

// What one zoom changed, to be put back: the current time axis, the window
// of the axis it moved, and the ranges of the y axes.
struct TZoomstand {
  TXAchse* Zeitachse = nullptr;
  TXAchse* Achse = nullptr;
  double Anfang = 0, Breite = 0;
  struct TBereich {
    TYAchse* Achse = nullptr;
    TAchsensatz Bereich;
  };
  std::vector<TBereich> Bereiche;
};

// The view (kind 1 day .. 4 year) and window that show the minutes between
// `von` and `bis` (either order, held to the data) of a calendar graph of the
// block's data: up to two days the day view on whole data steps, up to six
// weeks the week view on whole days, up to half a year the month view and
// beyond the year view on whole months; where the data do not offer that
// view, the next longer one they do. Each end goes to the nearest step, and
// the window is at least one step long. A plain axis (kalender false) keeps
// its kind and takes the span on whole data steps. Kind 0 when the data
// offer no view.
struct TZoomfenster {
  uint8_t Art = 0;
  double Anfang = 0, Breite = 0;
};
TZoomfenster Zoomfenster(const TZeitachsensatz& z, bool kalender, double von, double bis);

// A drag shorter than this many pixels across or down is a click.
inline constexpr int32_t MinZoomPixel = 4;

// Zooms the graph as last drawn into the rectangle between two points (held
// to the plot): the window and view of Zoomfenster, and every visible y axis
// ranges exactly over the values under the points, no longer automatic, its
// ticks on steps that suit the range, crossing the time axis at its old value
// or at the tick nearest to it within the range. An axis of a summed unit
// (energy) takes those values in proportion to the drawing step of the new
// view (a month's sums become an hour's). True when zoomed.
bool Zoome(TGrafikModell& modell, TPunkt a, TPunkt b);
// Back to what the graph showed before the last zoom; false when none is left.
bool ZoomZurueck(TGrafikModell& modell);
