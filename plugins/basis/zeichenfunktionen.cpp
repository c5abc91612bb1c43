#include "plugins/basis/zeichenfunktionen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/programmvariablen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"

namespace {

constexpr TFarbe Hellgrau = RGBFarbe(208, 216, 218);

int32_t R(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// The lines of a pipe: how many, their palette entries and their pen.
struct TRohrlinien {
  int Anzahl;
  std::array<uint8_t, 10> Index;
  TStiftArt Art;
};

// The solid kind has a white edge on both sides (entries 0 and 5 around the
// inner colours); the other four-line kinds run from the white edge inwards.
TRohrlinien rohrlinien(int32_t art) {
  switch (art) {
    case rohrVoll:
      return {4, {0, 1, 4, 5}, TStiftArt::Durchgezogen};
    case rohrGepunktet:
      return {2, {1, 2}, TStiftArt::Gepunktet};
    case rohrBreit:
      return {10, {0, 1, 1, 1, 1, 2, 2, 2, 2, 3}, TStiftArt::Durchgezogen};
    default:
      return {4, {0, 1, 2, 3}, TStiftArt::Durchgezogen};
  }
}

// The palette of a kind. The inner colours start light grey, so kinds that
// set only the edges have defined inner colours too.
TRohrpalette rohrpalette(int32_t art) {
  TRohrpalette palette{};
  setzeRohrfarben(palette, rohrGrau);
  setzeRohrfarben(palette, art);
  return palette;
}

// Draws each line i of the pipe with its pen through `linie(i)` and puts the
// caller's pen back.
template <typename Linie>
void zeichneLinien(TZeichenflaeche& flaeche, const TRohrpalette& palette, const TRohrlinien& linien, Linie linie) {
  const TStift vorher = flaeche.Stift();
  for (int i = 0; i < linien.Anzahl; ++i) {
    flaeche.SetzeStift({palette[linien.Index[static_cast<size_t>(i)]], 1, linien.Art});
    linie(i);
  }
  flaeche.SetzeStift(vorher);
}

// The vertical and the horizontal course; both for a single point. False
// when the pipe is neither.
bool zeichneGerade(TZeichenflaeche& f, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TRohrpalette& palette,
                   const TRohrlinien& linien) {
  const bool senkrecht = x1 == x2, waagerecht = y1 == y2;
  if (!senkrecht && !waagerecht) return false;
  zeichneLinien(f, palette, linien, [&](int i) {
    if (senkrecht) f.Linie(x1 + i, y1, x1 + i, y2);
    if (waagerecht) f.Linie(x1, y1 + i, x2, y2 + i);
  });
  return true;
}

}  // namespace

void setzeRohrfarben(TRohrpalette& palette, int32_t art) {
  palette[0] = palette[5] = FarbeWeiss;
  TFarbe a = 0, b = 0;
  if (art >= 0 && art <= 2) {
    a = b = Hellgrau;
  } else if (art == 3) {
    a = RGBFarbe(160, 160, 164);
    b = RGBFarbe(128, 128, 128);
  } else {
    return;
  }
  palette[1] = palette[4] = a;
  palette[2] = palette[3] = b;
}

void zeichneRohr(TZeichenflaeche& f, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t art) {
  const TRohrlinien linien = rohrlinien(art);
  if (zeichneGerade(f, x1, y1, x2, y2, rohrpalette(art), linien)) return;
  if (art == rohrSchraeg) {
    zeichneLinien(f, rohrpalette(x2 < x1 ? rohrGepunktet : rohrSchraeg), linien,
                  [&](int i) { f.Linie(x1 + i, y1 + i, x2 + i, y2 + i); });
    return;
  }
  // Down and right, or up and left: the outer line turns lowest; otherwise
  // the line turning first runs at y2.
  const bool aussenUnten = (x2 > x1) == (y2 > y1);
  zeichneLinien(f, rohrpalette(art), linien, [&](int i) {
    const int32_t ecke = aussenUnten ? y2 + 3 - i : y2 + i;
    f.Linie(x1 + i, y1, x1 + i, ecke);
    f.Linie(x1 + i, ecke, x2, ecke);
  });
}

void zeichneRohrUmweg(TZeichenflaeche& f, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t art, int32_t umwegY,
                      int32_t umwegX) {
  const TRohrpalette palette = rohrpalette(art);
  const TRohrlinien linien = rohrlinien(art);
  if (zeichneGerade(f, x1, y1, x2, y2, palette, linien)) return;
  if (umwegX > 0) {
    if (x2 < x1) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    // The line on the outside of both turns is the one on the far side of
    // the leg: the top line when the leg goes down, the bottom one when it
    // goes up; so no line crosses the others at a corner.
    const int32_t n = linien.Anzahl - 1;
    zeichneLinien(f, palette, linien, [&](int i) {
      const int32_t x = y2 > y1 ? umwegX - i : umwegX - n + i;
      f.Linie(x1, y1 + i, x, y1 + i);
      f.Linie(x, y1 + i, x, y2 + i);
      f.Linie(x, y2 + i, x2, y2 + i);
    });
  } else if (umwegY > 0) {
    if (y2 < y1) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const int32_t n = linien.Anzahl - 1;
    zeichneLinien(f, palette, linien, [&](int i) {
      const int32_t y = x2 < x1 ? umwegY + i : umwegY + n - i;
      f.Linie(x1 + i, y1, x1 + i, y);
      f.Linie(x1 + i, y, x2 + i, y);
      f.Linie(x2 + i, y, x2 + i, y2);
    });
  }
}

void zeichneNeigungswinkel(TZeichenflaeche& f, int32_t breite, int32_t hoehe, double winkel) {
  const TPinsel vorher = f.Pinsel();
  f.FuelleRechteck({0, 0, breite - 1, hoehe - 1}, FarbeButtonflaeche);
  const int32_t laenge = R(breite / 1.2), dicke = breite / 14;
  f.SetzeStift({FarbeSchwarz, 4, TStiftArt::Durchgezogen});
  f.Linie(9 * breite / 10, 9 * hoehe / 10, breite / 10, 9 * hoehe / 10);
  // The plate stands on the ground point and rises along the angle; its
  // thickness lies on the side away from the ground.
  const TPunkt boden{breite / 10, 9 * hoehe / 10 - 2};
  const double c = std::cos(winkel), s = std::sin(winkel);
  const TPunkt ende{boden.X + R(laenge * c), boden.Y - R(laenge * s)};
  const int32_t dx = -R(dicke * s), dy = -R(dicke * c);
  f.SetzeStift({FarbeSchwarz, 1, TStiftArt::Durchgezogen});
  f.SetzePinsel({FarbeBlau, false});
  f.Polygon({boden, ende, {ende.X + dx, ende.Y + dy}, {boden.X + dx, boden.Y + dy}});
  const int32_t radius = breite / 2;
  f.Bogen({boden.X - radius, boden.Y - radius, boden.X + radius, boden.Y + radius}, {boden.X + radius, boden.Y}, ende);
  f.SetzePinsel(vorher);
}

void zeichneAusrichtung(TZeichenflaeche& f, int32_t breite, int32_t hoehe, double azimut) {
  f.FuelleRechteck({0, 0, breite - 1, hoehe - 1}, FarbeButtonflaeche);
  const int32_t schrift = hoehe / 7;
  f.SetzeSchrift("arial", -schrift, true);
  f.SetzeSchriftfarbe(FarbeSchwarz);
  f.SetzePinsel({FarbeButtonflaeche, false});
  const std::string nord = _("N"), sued = _("S"), west = _("W"), ost = _("O");
  const int32_t zeile = f.TextHoehe(nord);
  f.Text(breite / 2 - f.TextBreite(nord) / 2, 0, nord);
  f.Text(breite / 2 - f.TextBreite(sued) / 2, hoehe - zeile, sued);
  f.Text(0, hoehe / 2 - zeile / 2, west);
  f.Text(breite - f.TextBreite(ost), hoehe / 2 - zeile / 2, ost);

  f.SetzePinsel({FarbeButtonflaeche, true});
  f.SetzeStift({FarbeSchwarz, 2, TStiftArt::Durchgezogen});
  f.Ellipse({schrift, schrift, breite - schrift, hoehe - schrift});
  const TPunkt mitte{breite / 2, hoehe / 2};
  f.SetzeStift({FarbeSchwarz, 1, TStiftArt::Durchgezogen});
  f.Linie(mitte.X, schrift, mitte.X, hoehe - schrift);
  f.Linie(schrift, mitte.Y, breite - schrift, mitte.Y);

  // South points down, west (positive azimuth) to the left.
  const auto punkt = [&](double richtung, double abstand) {
    return TPunkt{mitte.X + R(abstand * std::cos(richtung)), mitte.Y + R(abstand * std::sin(richtung))};
  };
  const double pfeil = azimut + std::numbers::pi / 2, pfeillaenge = hoehe / 3;
  const TPunkt spitze = punkt(pfeil, pfeillaenge);
  f.SetzeStift({FarbeRot, 2, TStiftArt::Durchgezogen});
  f.Linie(mitte.X, mitte.Y, spitze.X, spitze.Y);
  // The head: half-width 6 pixels, a third of the length long.
  const TPunkt fuss = punkt(pfeil, pfeillaenge * 2.0 / 3.0);
  const int32_t qx = -R(6 * std::sin(pfeil)), qy = R(6 * std::cos(pfeil));
  f.SetzeStift({FarbeRot, 1, TStiftArt::Durchgezogen});
  f.SetzePinsel({FarbeRot, false});
  f.Polygon({spitze, {fuss.X + qx, fuss.Y + qy}, {fuss.X - qx, fuss.Y - qy}});
  const TPunkt schwanz = punkt(azimut - std::numbers::pi / 2, (hoehe / 3) / 1.5);
  f.SetzeStift({FarbeGrau, 2, TStiftArt::Durchgezogen});
  f.Linie(mitte.X, mitte.Y, schwanz.X, schwanz.Y);
}

void kopiereBildTransparent(TBild& quelle, TBild& ziel, int32_t x, int32_t y) {
  if (quelle.Breite() <= 0 || quelle.Hoehe() <= 0) return;
  const TFarbe hintergrund = quelle.Zeichenflaeche().Pixel(0, 0);
  ziel.Zeichenflaeche().KopiereBild({x, y, x + quelle.Breite(), y + quelle.Hoehe()}, quelle, hintergrund);
}

void kopiereStandardbild(TBild& ziel, const std::string& datei, int32_t x, int32_t y) {
  std::unique_ptr<TBild> bild = NeuesBild(0, 0);
  if (bild && bild->Laden(Pfade().StandardBitmapPfad + datei)) kopiereBildTransparent(*bild, ziel, x, y);
}

bool zeichneBilddatei(TBild& ziel, const std::string& datei, const TRechteck& r) {
  std::unique_ptr<TBild> bild = NeuesBild(0, 0);
  if (!bild || !bild->Laden(Pfade().StandardBitmapPfad + datei)) return false;
  ziel.Zeichenflaeche().KopiereBild(r, *bild);
  return true;
}

void ZeichneKeilsymbol(TZeichenflaeche& flaeche, const TRechteck& r) {
  const TStift stift = flaeche.Stift();
  const TPinsel pinsel = flaeche.Pinsel();
  constexpr TFarbe grau = RGBFarbe(128, 128, 128);
  flaeche.SetzeStift({grau, 1, TStiftArt::Durchgezogen});
  flaeche.SetzePinsel({grau, false});
  flaeche.Rechteck(r);
  flaeche.SetzeStift({0, 1, TStiftArt::Durchgezogen});
  flaeche.SetzePinsel({0, true});
  flaeche.Rechteck(r);
  const int32_t spitzeX = (2 * r.Left + r.Right) / 3, spitzeY = (r.Top + r.Bottom) / 2;
  flaeche.Linie(r.Left, r.Top, spitzeX, spitzeY);
  flaeche.Linie(spitzeX, spitzeY, r.Left, r.Bottom);
  flaeche.SetzeStift(stift);
  flaeche.SetzePinsel(pinsel);
}

TZeichenflaeche* Arbeitskopie(std::unique_ptr<TBild>& arbeitsbild, TBild& bild) {
  const int32_t breite = bild.Breite(), hoehe = bild.Hoehe();
  if (!arbeitsbild || arbeitsbild->Breite() != breite || arbeitsbild->Hoehe() != hoehe)
    arbeitsbild = NeuesBild(breite, hoehe);
  if (!arbeitsbild) return nullptr;
  TZeichenflaeche& arbeit = arbeitsbild->Zeichenflaeche();
  arbeit.KopiereBild({0, 0, breite, hoehe}, bild);
  return &arbeit;
}

TFarbe Temperaturfarbe(double grad) {
  // The scale starts at -20 °C; NaN counts as 0 °C.
  const double gerundet = std::isnan(grad) ? 0.0 : std::clamp(std::nearbyint(grad), 0.0, 100.0);
  return Temperaturfarbtabelle[static_cast<size_t>(gerundet) + 20];
}
