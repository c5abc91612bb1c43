// metaobj.h: the base of every object a result graph draws and lets the
// user click (curves, y axes, time axes): the unit list and value range it
// carries, its rectangles, font choice and colour, and the conversions
// between values, times, relative coordinates and pixels of the graph model
// it belongs to.
#pragma once

#include <cstdint>

#include "app/ergebnisgrafik/grafikrecord.h"
#include "foundation/komponenten/zeichnen.h"

class TGrafikModell;
class TZeichenflaeche;

// Relative rectangle (fractions of the drawing area).
struct TRelRechteck {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// A pixel coordinate of a value: rounded half to even and held within
// +-1,000,000, so that a value far outside its axis cannot overflow.
int32_t PixelGanz(double wert);

class TMetaObj {
 public:
  explicit TMetaObj(TGrafikModell& modell);
  virtual ~TMetaObj() = default;

  virtual void Zeichne(TZeichenflaeche&) {}
  // Asks the window to open the object's popup menu at a drawing point.
  virtual void ZeigeMenue(TPunkt) {}

  // Value range of the object (its own copy of the axis block).
  double RelZuWert(double f) const;
  double WertZuRel(double v) const;  // 0 for a range of zero width
  int32_t WertZuPixelY(double v) const;
  double PixelYZuWert(int32_t y) const;
  // Times of the model's current time axis.
  int32_t ZeitZuPixelX(double t) const;
  double PixelXZuZeit(int32_t x) const;
  int32_t ZeitZuIndex(double t) const;
  // Fractions of the drawing area.
  int32_t RelXZuPixel(double f) const;
  int32_t RelYZuPixel(double f) const;
  double PixelZuRelX(int32_t n) const;
  double PixelZuRelY(int32_t n) const;
  void SetzeZeichenflaeche(const TRechteck& flaeche) { Zeichenflaeche = flaeche; }

  // Figures centred on a point: selection handle, small square, triangles,
  // diamond; the brush is restored afterwards.
  void Quadrat(TZeichenflaeche& c, int32_t x, int32_t y, TFarbe farbe) const;
  void KleinesQuadrat(TZeichenflaeche& c, int32_t x, int32_t y, TFarbe farbe) const;
  void DreieckUnten(TZeichenflaeche& c, int32_t x, int32_t y, TFarbe farbe) const;
  void DreieckOben(TZeichenflaeche& c, int32_t x, int32_t y, TFarbe farbe) const;
  void Raute(TZeichenflaeche& c, int32_t x, int32_t y, TFarbe farbe) const;
  // The marker of kind 1..8 (black or white squares, triangles, diamonds).
  void Marker(TZeichenflaeche& c, int32_t art, int32_t x, int32_t y) const;
  // A grey grid line, dotted for style 1 and solid for 2.
  static void Rasterlinie(TZeichenflaeche& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t stil);

  TGrafikModell& Modell;
  uint8_t Ausgewaehlt = 0;
  TEinheitensatz Einheiten;
  TAchsensatz Bereich;  // the value-range block
  TRelRechteck RelRechteck;
  TRechteck Zeichenflaeche;
  TRechteck Trefferrechteck;
  TFarbe Hintergrund = 0xFFFFFF;
  uint8_t Schriftgroesse = 0, Groessen = 3, Gewicht = 0, Gewichte = 2;
  TFarbe Farbe = 0;

  // Strictly inside the hit rectangle (a point on its border is outside).
  bool Trifft(TPunkt p) const {
    return p.X > Trefferrechteck.Left && p.X < Trefferrechteck.Right && p.Y > Trefferrechteck.Top &&
           p.Y < Trefferrechteck.Bottom;
  }
  // The provisional hit rectangle of a new axis: 10 % to 80 % of the width at 80 % of the height.
  void VorlaeufigesTrefferrechteck();
};
