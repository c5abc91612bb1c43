// lastgangansicht.h: what the load-profile editor shows and does, without
// windows: the values of a view (one weekday's 24 hours, the 7 weekday
// weights or the 12 month weights), the chart's geometry, its bars and
// ticks, normalising a view to 100 and reading pasted values.
//
// Roundings to whole pixels go to the nearest integer, halves to the even
// neighbour.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "plugins/basis/lastgangprofil.h"

enum class TLastgangAnsicht : int32_t { Tag = 0, Woche = 1, Jahr = 2 };

// 24, 7 or 12.
int32_t AnzahlWerte(TLastgangAnsicht ansicht);
// The profile's values that the view shows; in the day view the row of
// `tagesart` (0 Monday .. 6 Sunday).
std::span<double> WerteDerAnsicht(TLastgangProfil& profil, TLastgangAnsicht ansicht, int32_t tagesart);

// The chart inside a paint box of w x h pixels.
struct TDiagrammGeometrie {
  int Links = 0;       // left margin
  int Grundlinie = 0;  // y of the x axis
  int Breite = 0;
  int Hoehe = 0;
};
TDiagrammGeometrie BerechneGeometrie(int w, int h);

// The largest value, at least 1: the value drawn at the chart's full height.
double Skala(std::span<const double> werte);

struct TBalken {
  int X = 0, Y = 0, Breite = 0, Hoehe = 0;  // top left, size
};
// One bar per value, each in its slot of round(width / count) pixels.
std::vector<TBalken> Balken(const TDiagrammGeometrie& g, std::span<const double> werte);

struct TSkalenstrich {
  int Y = 0;
  double Wert = 0.0;  // its label
};
// The ticks of the y axis from the x axis upwards, while within the chart.
std::vector<TSkalenstrich> Skalenstriche(const TDiagrammGeometrie& g, double skala);

// Scales the values so that the largest (each compared rounded to two
// decimals) becomes 100. When all of them round to 0 the first becomes 1
// before scaling and false is returned, so the caller tells the planner.
bool Normiere(std::span<double> werte);

enum class TEinfuegen { Vollstaendig, FalscheAnzahl, KeineZahl };
// Pasted text, one number a line in the user's number format, into the
// values: a count of lines other than the values' leaves them all; a line
// that is no number stops there and keeps what was set before it.
TEinfuegen FuegeWerteEin(std::string_view text, std::span<double> werte);
