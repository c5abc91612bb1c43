// winkeltabelle.h: the table of incidence-angle factors as the tube
// collector's dialog edits it: entries 1 to 18 (5° to 90°) of a table of 19
// values in per cent, their list texts, the bar chart's geometry and scale,
// and the values pasted from the clipboard.
#pragma once

#include <array>
#include <string>
#include <vector>

constexpr int Winkelzeilen = 18;

// The list row of entry i + 1: the angle, the degree sign, " :", two tabs and
// the value with thousands separators and 2 decimals.
std::string Winkelzeile(int i, double wert);
// The value text of a list row (after the tabs).
std::string WerttextDerZeile(const std::string& zeile);

// Plot area of a paint box W × H (every division rounded).
struct TBalkengeometrie {
  int Links = 0;   // left margin
  int Unten = 0;   // bottom line
  int Breite = 0;  // plot width
  int Hoehe = 0;   // plot height
  int Balken = 0;  // width of one bar
};
TBalkengeometrie Balkengeometrie(int breite, int hoehe);
// The largest of entries 1 to 18; 1 when that is below 1.
double Skalenmaximum(const double (&tabelle)[19]);
// The tick step as a fraction of the scale maximum M: (M/4 rounded) / M
// above 2, else 0.5.
double Tickschritt(double maximum);
struct TWinkelbalken {
  int x1, y1, x2, y2;
};
std::array<TWinkelbalken, Winkelzeilen> Balken(const TBalkengeometrie& g, const double (&tabelle)[19], double maximum);

// Reads the clipboard text into entries 1 to 18. Only a text of exactly 18
// lines is read; at the first line that is no number (user's format) the
// reading stops, the lines before it written. True when all 18 were read.
bool FuegeWerteEin(const std::string& text, double (&tabelle)[19]);
