#include "plugins/hersteller/kompHalvorn/halvornleitungen.h"

#include <cmath>
#include <numbers>

#include "foundation/komponenten/farben.h"

namespace {

// A rectangle's fill with its right and bottom edges left out, as the
// frames drawn on it.
void fuelle(TZeichenflaeche& f, const TRechteck& r, TFarbe farbe) {
  f.FuelleRechteck({r.Left, r.Top, r.Right - 1, r.Bottom - 1}, farbe);
}

void rahmen(TZeichenflaeche& f, const TRechteck& r, TFarbe farbe, int32_t breite = 1) {
  f.SetzeStift({farbe, breite});
  f.SetzePinsel({.Leer = true});
  f.Rechteck(r);
}

// The nearest integer, halves to even.
int32_t gerundet(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

void vorlauf(TBild& b, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t art = LeitungVoll) {
  zeichneLeitung(b, x1, y1, x2, y2, art, LeitungVorlauf);
}
void ruecklauf(TBild& b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  zeichneLeitung(b, x1, y1, x2, y2, LeitungVoll, LeitungRuecklauf);
}

}  // namespace

void setzeLeitungsfarben(std::array<TFarbe, 5>& farben, int32_t, int32_t farbe) {
  farben.fill(farbe == LeitungRuecklauf ? FarbeBlau : FarbeRot);
}

void zeichneLeitung(TBild& bild, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t art, int32_t farbe) {
  TZeichenflaeche& f = bild.Zeichenflaeche();
  const TStilGesichert gesichert(f);
  std::array<TFarbe, 5> farben{};
  setzeLeitungsfarben(farben, art, farbe);
  const bool gleichsinnig = (x1 < x2 && y1 < y2) || (x1 > x2 && y1 > y2);
  for (int32_t i = 0; i < 5; ++i) {
    f.SetzeStift({farben[i], 1, art == LeitungGestrichelt ? TStiftArt::Gestrichelt : TStiftArt::Durchgezogen});
    if (x1 == x2) {
      f.Linie(x1 + i, y1, x1 + i, y2);
    } else if (y1 == y2) {
      f.Linie(x1, y1 + i, x2, y1 + i);
    } else {
      // Each line's corner moves so that the five stay apart round it.
      const int32_t y = gleichsinnig ? y2 + 3 - i : y2 + i;
      f.Linie(x1 + i, y1, x1 + i, y);
      f.Linie(x1 + i, y, x2, y);
    }
  }
}

void zeichnePfeil(TBild& bild, const TRechteck& r) {
  TZeichenflaeche& f = bild.Zeichenflaeche();
  const TStilGesichert gesichert(f);
  const int32_t h = (r.Bottom - r.Top) / 3, w = (r.Right - r.Left) / 3;
  f.SetzeStift({FarbeSchwarz, 1});
  f.SetzePinsel({FarbeSchwarz});
  f.Polygon({{r.Left, r.Top + h},
             {r.Right - w, r.Top + h},
             {r.Right - w, r.Top},
             {r.Right, r.Top + (r.Bottom - r.Top) / 2},
             {r.Right - w, r.Bottom},
             {r.Right - w, r.Bottom - h},
             {r.Left, r.Bottom - h}});
}

void zeichneVentil(TBild& bild, const TRechteck& r) {
  TZeichenflaeche& f = bild.Zeichenflaeche();
  const TStilGesichert gesichert(f);
  fuelle(f, r, FarbeWeiss);
  rahmen(f, r, FarbeSchwarz);
  rahmen(f, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, FarbeGrau);
  f.SetzeStift({FarbeGrau, 3});
  f.Linie(r.Right - 2, r.Bottom - 2, r.Left + 1, r.Top + 1);
  f.SetzeStift({FarbeSchwarz, 1});
  f.Linie(r.Right - 2, r.Bottom - 2, r.Left + 1, r.Top + 1);
}

void zeichnePumpe(TBild& bild, const TRechteck& r, int32_t richtung) {
  TZeichenflaeche& f = bild.Zeichenflaeche();
  const TStift eigenerStift = f.Stift();
  const TStilGesichert gesichert(f);
  fuelle(f, r, FarbeWeiss);
  f.SetzePinsel({FarbeWeiss});
  f.SetzeStift({FarbeGrau, 2});
  f.Ellipse(r);
  f.SetzeStift({FarbeSchwarz, 1});
  f.Ellipse({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
  // Where the chevron's arms meet the circle, 45 degrees off its axis.
  const double halb = (r.Right - r.Left) / 2.0;
  const int32_t c = gerundet(halb * (1.0 - std::cos(std::numbers::pi / 4)));
  const int32_t d = gerundet(halb * (1.0 - std::sin(std::numbers::pi / 4)));
  const int32_t mx = r.Left + (r.Right - r.Left) / 2, my = r.Top + (r.Bottom - r.Top) / 2;
  TPunkt p[3];
  switch (richtung) {
    case RichtungLinks:
      p[0] = {r.Right - c, r.Top + d}, p[1] = {r.Left + 1, my}, p[2] = {r.Right - c, r.Bottom - d};
      break;
    case RichtungRechts:
      p[0] = {r.Left + c, r.Top + d}, p[1] = {r.Right - 1, my}, p[2] = {r.Left + c, r.Bottom - d};
      break;
    case RichtungOben:
      p[0] = {r.Left + c, r.Bottom - d}, p[1] = {mx, r.Top - 1}, p[2] = {r.Right - c, r.Bottom - d};
      break;
    default:
      p[0] = {r.Left + c, r.Top + d}, p[1] = {mx, r.Bottom - 1}, p[2] = {r.Right - c, r.Top + d};
      break;
  }
  f.SetzeStift(eigenerStift);
  f.Linie(p[0].X, p[0].Y, p[1].X, p[1].Y);
  f.Linie(p[1].X, p[1].Y, p[2].X, p[2].Y);
}

void zeichneKombiVerbindung(TBild& b, TPunkt p) {
  ruecklauf(b, p.X + 130, p.Y - 40, p.X - 1, p.Y - 5);
  ruecklauf(b, p.X + 130, p.Y - 40, p.X + 180, p.Y - 80);
}

void zeichneRuecklaufpfeil(TBild& b, TPunkt p) {
  ruecklauf(b, p.X - 100, p.Y - 20, p.X - 80, p.Y - 20);
  zeichnePfeil(b, {p.X - 100, p.Y - 15, p.X - 85, p.Y - 5});
}

void zeichneSpeicherVorlauf(TBild& b, TPunkt p, bool zirkulation) {
  vorlauf(b, p.X + 10, p.Y - 170, p.X - 1, p.Y - 20);
  vorlauf(b, p.X + 10, p.Y - 170, p.X + 40, p.Y - 170);
  if (zirkulation) zeichneZirkulationskreis(b, p);
}

void zeichneZirkulationskreis(TBild& b, TPunkt p) {
  vorlauf(b, p.X - 90, p.Y - 200, p.X + 20, p.Y - 200, LeitungGestrichelt);
  vorlauf(b, p.X + 20, p.Y - 200, p.X + 20, p.Y - 20, LeitungGestrichelt);
  zeichneVentil(b, {p.X - 80, p.Y - 203, p.X - 60, p.Y - 191});
  zeichnePumpe(b, {p.X - 50, p.Y - 206, p.X - 34, p.Y - 190}, RichtungRechts);
}

void zeichneKollektorkreisleitung(TBild& b, TPunkt p) {
  vorlauf(b, p.X, p.Y, p.X + 20, p.Y - 80);
  vorlauf(b, p.X, p.Y, p.X + 610, p.Y - 2);
  ruecklauf(b, p.X + 10, p.Y - 10, p.X + 20, p.Y - 40);
  ruecklauf(b, p.X + 10, p.Y - 10, p.X + 610, p.Y - 13);
}

void zeichneVerbraucherleitung(TBild& b, TPunkt p, bool zirkulation) {
  vorlauf(b, p.X - 15, p.Y, p.X, p.Y + 40);
  if (!zirkulation) return;
  vorlauf(b, p.X - 40, p.Y - 20, p.X - 40, p.Y + 80, LeitungGestrichelt);
  vorlauf(b, p.X - 40, p.Y + 80, p.X, p.Y + 80, LeitungGestrichelt);
}

void zeichneKesselanschlussA(TBild& b, TPunkt p) {
  vorlauf(b, p.X, p.Y - 100, p.X + 20, p.Y - 100);
  vorlauf(b, p.X + 20, p.Y - 96, p.X + 100, p.Y - 150);
  ruecklauf(b, p.X, p.Y - 60, p.X + 40, p.Y - 60);
  ruecklauf(b, p.X + 40, p.Y - 56, p.X + 100, p.Y - 110);
  zeichneVentil(b, {p.X + 10, p.Y - 64, p.X + 30, p.Y - 52});
  zeichnePumpe(b, {p.X + 34, p.Y - 82, p.X + 50, p.Y - 66}, RichtungUnten);
}

void zeichneKesselanschlussB(TBild& b, TPunkt p) {
  vorlauf(b, p.X, p.Y - 100, p.X + 60, p.Y - 100);
  vorlauf(b, p.X + 60, p.Y - 100, p.X + 100, p.Y - 60);
  ruecklauf(b, p.X, p.Y - 60, p.X + 40, p.Y - 60);
  ruecklauf(b, p.X + 40, p.Y - 60, p.X + 100, p.Y - 20);
  zeichneVentil(b, {p.X + 10, p.Y - 64, p.X + 30, p.Y - 52});
  zeichnePumpe(b, {p.X + 34, p.Y - 52, p.X + 50, p.Y - 36}, RichtungOben);
}
