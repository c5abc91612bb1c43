/*
 * Converts between values, times, fractions and pixels for the objects of a graph, and paints the
 * small figures they share. Values go through the object's own Bereich, times through the model's
 * current time axis, and both then through the model's plot coordinates; the relative conversions
 * use the object's Zeichenflaeche instead. Results in pixels are rounded by PixelGanz or come from
 * the model. Degenerate ranges, missing axes and empty areas give a fixed result instead of a
 * division by zero.
 */
#include "app/ergebnisgrafik/metaobj.h"

#include <algorithm>
#include <cmath>

#include "app/ergebnisgrafik/grafikmodell.h"

namespace {

constexpr double MaxPixel = 1'000'000.0;
constexpr TFarbe Schwarz = 0x000000;
constexpr TFarbe Weiss = 0xFFFFFF;
constexpr TFarbe Grau = RGBFarbe(128, 128, 128);

// A figure filled in a colour, outlined in it, the brush restored.
void fuelle(TZeichenflaeche& c, const std::vector<TPunkt>& punkte, TFarbe farbe) {
  const TPinsel pinsel = c.Pinsel();
  const TStift stift = c.Stift();
  c.SetzePinsel({farbe, false});
  // A white figure gets a black outline, so that it stays visible on a white background; other
  // colours outline themselves.
  c.SetzeStift({farbe == Weiss ? Schwarz : farbe, 1, TStiftArt::Durchgezogen});
  c.Polygon(punkte);
  c.SetzePinsel(pinsel);
  c.SetzeStift(stift);
}

}  // namespace

int32_t PixelGanz(double wert) {
  // NaN passes through clamp unchanged, and converting it to an integer is undefined, so it is
  // caught first. In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  if (std::isnan(wert)) return 0;
  return static_cast<int32_t>(std::nearbyint(std::clamp(wert, -MaxPixel, MaxPixel)));
}

TMetaObj::TMetaObj(TGrafikModell& modell) : Modell(modell) {}

void TMetaObj::VorlaeufigesTrefferrechteck() {
  const int32_t breite = Modell.Flaeche.Right - Modell.Flaeche.Left;
  const int32_t hoehe = Modell.Flaeche.Bottom - Modell.Flaeche.Top;
  // Top and bottom are equal, so Trifft finds no point in this rectangle until another one
  // replaces it.
  Trefferrechteck = {PixelGanz(breite * 0.1), PixelGanz(hoehe * 0.8), PixelGanz(breite * 0.8), PixelGanz(hoehe * 0.8)};
}

// Linear and not limited to 0..1: in a range of 20 to 80, 0.25 gives 35, and 1.5 gives 110.
// WertZuRel is its inverse.
double TMetaObj::RelZuWert(double f) const { return Bereich.Minimum + (Bereich.Maximum - Bereich.Minimum) * f; }

double TMetaObj::WertZuRel(double v) const {
  const double spanne = Bereich.Maximum - Bereich.Minimum;
  if (spanne == 0.0 || !std::isfinite(spanne)) return 0.0;
  return (v - Bereich.Minimum) / spanne;
}

int32_t TMetaObj::WertZuPixelY(double v) const { return Modell.PlotY(WertZuRel(v)); }

double TMetaObj::PixelYZuWert(int32_t y) const {
  const int32_t y0 = Modell.PlotY(0), y1 = Modell.PlotY(1);
  // Works whichever way the pixels run, since both differences change sign together: from y0 400
  // to y1 100, y 325 gives -75 / -300 = 0.25. A y outside the plot extrapolates.
  const double f = y1 == y0 ? 0.0 : static_cast<double>(y - y0) / (y1 - y0);
  return RelZuWert(f);
}

int32_t TMetaObj::ZeitZuPixelX(double t) const {
  const TXAchse* achse = Modell.Zeitachse;
  // Without a usable time window every time maps to the start of the plot.
  if (achse == nullptr || achse->Z.Fensterbreite == 0.0) return Modell.PlotX(0);
  return Modell.PlotX((t - achse->Z.Fensteranfang) / achse->Z.Fensterbreite);
}

double TMetaObj::PixelXZuZeit(int32_t x) const {
  const TXAchse* achse = Modell.Zeitachse;
  if (achse == nullptr) return 0.0;
  const int32_t x0 = Modell.PlotX(0), x1 = Modell.PlotX(1);
  // A position beyond the plot counts as its nearer edge, so the result stays within the visible
  // window. Clamp needs its bounds in order, hence min and max.
  x = std::clamp(x, std::min(x0, x1), std::max(x0, x1));
  const double f = x1 == x0 ? 0.0 : static_cast<double>(x - x0) / (x1 - x0);
  return f * achse->Z.Fensterbreite + achse->Z.Fensteranfang;
}

int32_t TMetaObj::ZeitZuIndex(double t) const {
  const TXAchse* achse = Modell.Zeitachse;
  if (achse == nullptr || achse->Z.Datenschritt <= 0.0) return 0;
  // Takes the nearest row: with Erstzeit 0 and a step of 60, time 95 gives 1.58 and so row 2. The
  // index is not limited to the existing rows and is negative well before Erstzeit.
  return PixelGanz((t - achse->Z.Erstzeit) / achse->Z.Datenschritt);
}

int32_t TMetaObj::RelXZuPixel(double f) const {
  return PixelGanz((Zeichenflaeche.Right - Zeichenflaeche.Left) * f) + Zeichenflaeche.Left;
}
int32_t TMetaObj::RelYZuPixel(double f) const {
  return PixelGanz((Zeichenflaeche.Bottom - Zeichenflaeche.Top) * f) + Zeichenflaeche.Top;
}
// Converts a length, not a position: callers subtract the area's left edge first, as
// TTitelfeld::Verschiebe does. PixelZuRelY works the same way.
double TMetaObj::PixelZuRelX(int32_t n) const {
  const int32_t breite = Zeichenflaeche.Right - Zeichenflaeche.Left;
  return breite == 0 ? 0.0 : static_cast<double>(n) / breite;
}
double TMetaObj::PixelZuRelY(int32_t n) const {
  const int32_t hoehe = Zeichenflaeche.Bottom - Zeichenflaeche.Top;
  return hoehe == 0 ? 0.0 : static_cast<double>(n) / hoehe;
}

void TMetaObj::Quadrat(TZeichenflaeche& c, int32_t x, int32_t y, TFarbe farbe) const {
  // Half the side, taken from the width of the area for both directions so that the figure stays
  // square: 1000 pixels give 5. The smaller figures get 2.5, rounded to 2.
  const int32_t h = RelXZuPixel(0.005) - Zeichenflaeche.Left;
  fuelle(c, {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}}, farbe);
}

void TMetaObj::KleinesQuadrat(TZeichenflaeche& c, int32_t x, int32_t y, TFarbe farbe) const {
  const int32_t h = RelXZuPixel(0.0025) - Zeichenflaeche.Left;
  fuelle(c, {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}}, farbe);
}

void TMetaObj::DreieckUnten(TZeichenflaeche& c, int32_t x, int32_t y, TFarbe farbe) const {
  const int32_t h = RelXZuPixel(0.0025) - Zeichenflaeche.Left;
  // Pixel rows count downwards, so y + h puts the tip at the bottom.
  fuelle(c, {{x, y + h}, {x - h, y - h}, {x + h, y - h}}, farbe);
}

void TMetaObj::DreieckOben(TZeichenflaeche& c, int32_t x, int32_t y, TFarbe farbe) const {
  const int32_t h = RelXZuPixel(0.0025) - Zeichenflaeche.Left;
  fuelle(c, {{x, y - h}, {x - h, y + h}, {x + h, y + h}}, farbe);
}

void TMetaObj::Raute(TZeichenflaeche& c, int32_t x, int32_t y, TFarbe farbe) const {
  const int32_t h = RelXZuPixel(0.0025) - Zeichenflaeche.Left;
  fuelle(c, {{x - h, y}, {x, y - h}, {x + h, y}, {x, y + h}}, farbe);
}

void TMetaObj::Marker(TZeichenflaeche& c, int32_t art, int32_t x, int32_t y) const {
  switch (art) {
    case 1: KleinesQuadrat(c, x, y, Schwarz); break;
    case 2: KleinesQuadrat(c, x, y, Weiss); break;
    case 3: DreieckUnten(c, x, y, Schwarz); break;
    case 4: DreieckOben(c, x, y, Schwarz); break;
    case 5: DreieckUnten(c, x, y, Weiss); break;
    case 6: DreieckOben(c, x, y, Weiss); break;
    case 7: Raute(c, x, y, Schwarz); break;
    case 8: Raute(c, x, y, Weiss); break;
    default: break;
  }
}

void TMetaObj::Rasterlinie(TZeichenflaeche& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t stil) {
  const TStift stift = c.Stift();
  // Any style other than 1 is drawn solid.
  c.SetzeStift({Grau, 1, stil == 1 ? TStiftArt::Gepunktet : TStiftArt::Durchgezogen});
  c.Linie(x1, y1, x2, y2);
  c.SetzeStift(stift);
}
