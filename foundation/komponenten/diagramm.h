// diagramm.h: a small chart drawn on the foundation's canvas, for the charts
// of reports and result comparisons: bars by category (side by side or
// stacked), lines and stacked areas over categories, over the days of a
// year (a date axis labelled by month) or over plain values, a value axis on the left and one on
// the right whose zero lines can be aligned, a legend in rows and columns,
// a title and axis titles.
//
// A chart is plain data plus Zeichne; it keeps nothing of a drawing, so the
// same chart can be drawn into a picture, a vector drawing and a test surface
// alike. Value axes take their tidy ranges and steps from the axis scaling
// that the result graph uses too, and write their numbers as its axes do.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/komponenten/zeichnen.h"

enum class TReihenart : uint8_t { Balken, Linie, Flaeche };

// X: the category's index (0, 1, ...) or the day of the year (0 = 1 January
// 00:00, 365 = the end of the year).
struct TDiagrammpunkt {
  double X = 0, Y = 0;
};

struct TDiagrammreihe {
  TReihenart Art = TReihenart::Linie;
  std::string Titel;  // the legend's text
  TFarbe Farbe = 0;
  int32_t Linienbreite = 1;  // lines; areas and bars have no outline
  bool RechteAchse = false;  // scaled on the right value axis
  bool InLegende = true;
  bool Punktmarken = false;  // lines: a small square at every point
  std::vector<TDiagrammpunkt> Punkte;
};

// Werte: X is a plain number; the axis spans the points' values.
enum class TXAchsenart : uint8_t { Kategorien, Jahrestage, Werte };

struct TDiagrammXAchse {
  TXAchsenart Art = TXAchsenart::Kategorien;
  std::vector<std::string> Kategorien;  // the labels, shown as given
  bool Raster = false;                  // vertical grid lines at the category or month boundaries
  std::string Titel;                    // stands below the axis
  double Schritt = 0;                   // Werte: the distance of the ticks; 0 tidy steps of their own
};

struct TWertachse {
  std::string Titel;  // stands above the axis
  bool Automatisch = true;
  double Minimum = 0, Maximum = 0;  // the range when not automatic
  bool MinimumFest = false;         // automatic, but from Minimum upwards
  bool Raster = false;              // horizontal grid lines at the ticks
  int32_t Beschriftungshoehe = 0;   // its numbers' character height [px]; 0: the chart's
};

// The range and step an axis is drawn with.
struct TAchsenbereich {
  double Minimum = 0, Maximum = 1, Schritt = 0;
  bool Benutzt = false;  // a series is scaled on it
};

struct TDiagrammLegende {
  bool Sichtbar = true;
  int32_t Spalten = 0;  // 0: as many as fit the width
  bool Rahmen = true;
};

class TDiagramm {
 public:
  std::string Titel;
  bool TitelSichtbar = true;
  TFarbe Hintergrund = 0xFFFFFF;  // around the plot
  TFarbe Plotfarbe = 0xFFFFFF;    // the plot's background
  TStift Rasterstift{RGBFarbe(200, 200, 200), 1, TStiftArt::Gepunktet};
  bool RechteAchsenlinie = false;  // the right edge of the plot drawn as an axis line
  int32_t Achsenlinienbreite = 1;
  // The font: name (empty: the standard font) and character height [px].
  std::string Schriftname;
  int32_t Schrifthoehe = 11;
  bool BalkenGestapelt = false;   // bars of one category on top of each other
  double Balkenbreite = 0.7;      // the share of a category's width its bars take together
  bool FlaechenGestapelt = true;  // each area on top of the areas before it
  bool NullinienAusrichten = false;
  TDiagrammXAchse XAchse;
  TWertachse Links, Rechts;
  TDiagrammLegende Legende;
  std::vector<TDiagrammreihe> Reihen;

  // A chart without series draws only its background.
  bool Leer() const { return Reihen.empty(); }
  // The ranges the axes are drawn with: automatic axes fit their series
  // (bars and areas from zero, stacks by their totals) on tidy steps; with
  // NullinienAusrichten and both axes in use, the axis whose zero lies
  // higher is extended downwards until both zeros are level.
  TAchsenbereich BereichLinks() const { return bereiche().first; }
  TAchsenbereich BereichRechts() const { return bereiche().second; }
  // Draws the chart into the rectangle.
  void Zeichne(TZeichenflaeche& c, const TRechteck& r) const;

 private:
  std::pair<TAchsenbereich, TAchsenbereich> bereiche() const;
};

// Lowers one minimum so that both ranges have their zero at the same height:
// with rl = |links.Min / links.Max| and rr = |rechts.Min / rechts.Max|, the
// left minimum becomes -rr * left maximum when rr > rl, else the right
// minimum -rl * right maximum. Ranges without a positive maximum stay.
void RichteNullinienAus(TAchsenbereich& links, TAchsenbereich& rechts);
