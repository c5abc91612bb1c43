// legende.h: the legend and the title of a result graph. The legend lists
// the visible curves below the plot, two entries to a row, each with a
// symbol in the curve's style, its label and, by the curve's value kind, its
// total, mean or maximum over the visible window. The title is a line of
// text above the plot that the user drags, enlarges, emboldens and rewrites.
#pragma once

#include <string>

#include "app/ergebnisgrafik/metaobj.h"

class TKurve;

// One legend entry, built from a curve before it is measured or drawn.
struct TLegendeneintrag {
  int32_t Darstellung = 0;  // 0 line, 1 bar
  TFarbe Farbe = 0;
  double Wert = 0;
  std::string Einheit;      // at most 20 characters
  std::string Bezeichnung;  // at most 255 characters
  uint8_t Wertart = 0;
  const TKurve* Kurve = nullptr;
};

// Draws one entry at a time, in the columns it measured.
class TLegendeBeschriftung : public TMetaObj {
 public:
  explicit TLegendeBeschriftung(TGrafikModell& modell);

  // The entry's text: its label, and for a value kind other than 0 the value
  // and the translated unit, each after two blanks.
  static std::string Text(const TLegendeneintrag& e);
  // Measures the entry at the relative position p and paints it when
  // `zeichnen` is set; `ergebnis` gets its relative rectangle.
  void ZeichneEintrag(TZeichenflaeche& c, double px, double py, TRelRechteck& ergebnis, bool monochrom, bool zeichnen,
                      int32_t eintragsnummer, bool einspaltig);
  // The pixel widths of the two columns over the visible curves.
  void MissSpalten(TZeichenflaeche& c);

  int32_t Spalte1 = 0, Spalte2 = 0, Breiteste = 0;
  TLegendeneintrag Eintrag;
};

class TLegende : public TMetaObj {
 public:
  explicit TLegende(TGrafikModell& modell);

  // Lays out the entries of the visible curves (two to a row) from the top
  // left corner and paints them when `zeichnen` is set; the rectangle ends
  // at the widest row and below the last entry.
  void ZeichneLegende(TZeichenflaeche& c, bool zeichnen, bool monochrom);
  TLegendeneintrag BaueEintrag(const TKurve& kurve) const;
  // The layout of its first showing: measured, placed above the bottom by
  // the number of curves (hidden ones count) and centred.
  void Einrichten(TZeichenflaeche& c, bool monochrom);

  TLegendeBeschriftung Beschriftung;
  double Breitenanteil = 0;   // share of the width taken from the plot (right)
  double Hoehenanteil = 0.2;  // share of the height taken from the plot (bottom)
  uint8_t Einspaltig = 0;
  uint8_t Gezeigt = 0;
  uint8_t Eingerichtet = 0;
};

class TTitelfeld : public TMetaObj {
 public:
  TTitelfeld(TGrafikModell& modell, const std::string& text);

  void Zeichne(TZeichenflaeche& c) override;
  // The dragged title's centre follows the mouse (pixels); it stays below
  // 10 % of the height.
  void Verschiebe(int32_t x, int32_t y);
  // The title dialog; the text changes on OK.
  void Bearbeite();

  std::string Text;  // at most 255 characters
  int32_t Textbreite = 0, Texthoehe = 0;
  uint8_t Gezeigt = 0;

 private:
  void setzeTrefferrechteck();
};
