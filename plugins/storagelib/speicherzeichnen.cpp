/*
 * Paints pipes, valves, pumps, sensors and heat exchangers into a tank's picture, each function
 * adding one piece to the TBild it receives. Heights arrive either as pixel rows or as relative
 * heights that the local y turns into rows, while columns are mostly measured from the picture's
 * edges or from the wall given by Wandabstand. Symbols are read from disk again on each call
 * through TSymbol, and nothing drawn is remembered here, so a later call simply paints over an
 * earlier one. Several pipe functions return the point at the picture's edge where a pipe outside
 * can continue. Exchangers are first built in a work picture by WTZeichnen and then copied into
 * the tank.
 */
#include "plugins/storagelib/speicherzeichnen.h"

#include <cmath>
#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/storagelib/kesselsaetze.h"

namespace {

// The 3-way valve's middle this far left of the boiler it serves [px].
constexpr int32_t VentilVorKessel = 20;

// With the default rounding mode halves go to the even neighbour: 36.5 becomes 36, 9.5 becomes 10.
int32_t R(double x) { return static_cast<int32_t>(std::nearbyint(x)); }
// Fixes T at 12, so that pipes, valves and sensors given the same h land on matching rows.
int32_t y(const TBild& bild, double h) { return HoeheZuPixel(bild.Hoehe(), 12, h); }

void rohr(TBild& bild, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t art = rohrVoll) {
  zeichneRohr(bild.Zeichenflaeche(), x1, y1, x2, y2, art);
}
// A routed pipe with its vertical leg at x.
void rohrUeberX(TBild& bild, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x) {
  zeichneRohrUmweg(bild.Zeichenflaeche(), x1, y1, x2, y2, rohrVoll, 0, x);
}

// The symbol's size, or 0 x 0 when it could not be loaded.
struct TSymbol {
  // Owned here and released with the TSymbol, at the end of the drawing call that loaded it. Null
  // after a failed load, which is why the size and drawing methods below test it first.
  std::unique_ptr<TBild> bild;
  int32_t w() const { return bild ? bild->Breite() : 0; }
  int32_t b() const { return bild ? bild->Hoehe() : 0; }
  void setze(TBild& ziel, int32_t x, int32_t yy) const {
    if (bild) kopiereBildTransparent(*bild, ziel, x, yy);
  }
};
TSymbol symbol(const char* name) { return {LadeSpeichersymbol(name)}; }

// Position 0..3 of the tank valves as the distance o in W - o - w.
int32_t ventilabstand(const TBild& bild, int32_t position) {
  switch (position) {
    // Put into W - o - w this gives 23 - w, so the symbol's right edge lies at x 23 whatever the
    // picture's width. The other cases are plain distances from the right edge.
    case 0: return bild.Breite() - 23;
    case 1: return 3;
    case 2: return 23;
    default: return 11;
  }
}

// x holds one column per sensor kind. Both symbols are loaded once for the whole list, and the
// early return spares that file access when there is nothing to draw.
void fuehler(TBild& bild, const std::vector<Sensormarke>& liste, const int32_t (&x)[3]) {
  if (liste.empty()) return;
  const TSymbol links = symbol("Tempfuehlerl.bmp"), rechts = symbol("Tempfuehlerr.bmp");
  for (const Sensormarke& m : liste) {
    // A kind outside 0..2 is drawn as kind 2, which also keeps the index into x within its three
    // entries.
    const int32_t art = m.Art < 0 || m.Art > 2 ? 2 : m.Art;
    (art == 2 ? rechts : links).setze(bild, x[art], y(bild, m.Hoehe) - 2);
  }
}

}  // namespace

// Example with H = 100, T = 12, h = 0.5: 73 * 0.5 = 36.5 rounds to 36, giving row 100 - 36 - 10 =
// 54. h is not clamped, so values outside 0..1 land beyond the two connection rows.
int32_t HoeheZuPixel(int32_t H, int32_t T, double h) { return H - R((H - T - 15) * h) - 10; }
int32_t Wandabstand(const TBild& bild) { return bild.Breite() >= 120 ? 45 : 30; }
bool IstBreitesBild(const TBild& bild) { return bild.Breite() > 120; }

std::unique_ptr<TBild> LadeSpeichersymbol(const std::string& name) {
  const std::string datei = Pfade().StandardBitmapPfad + name;
  std::error_code fehler;
  std::unique_ptr<TBild> bild;
  // The error_code overload reports a file system error as false instead of throwing. A missing
  // file, a failed allocation, a failed load and an empty picture thus all end at the one debug
  // line below.
  if (std::filesystem::is_regular_file(datei, fehler)) bild = NeuesBild(0, 0);
  if (bild && bild->Laden(datei) && bild->Breite() > 0 && bild->Hoehe() > 0) return bild;
  DebugMeldung("Speichersymbol nicht lesbar: " + datei);
  return nullptr;
}

std::unique_ptr<TBild> LEER() {
  std::unique_ptr<TBild> bild = NeuesBild(50, 42);
  if (bild) bild->Zeichenflaeche().FuelleRechteck({0, 0, 49, 41}, RGBFarbe(255, 255, 255));
  return bild;
}

void ZeichneZirkulation(TBild& bild, int32_t yy) {
  symbol("zirkulation.bmp").setze(bild, 70, yy - 2);
  const int32_t W = bild.Breite();
  rohr(bild, W - Wandabstand(bild), yy, W - 20, yy);
}

void ZeichneZirkulationLinks(TBild& bild, int32_t yy) {
  // Drawn opaque: the symbol brings its own ground.
  const TSymbol s = symbol("Zirklinks.bmp");
  if (s.bild) bild.Zeichenflaeche().KopiereBild({0, yy - 2, s.w(), yy - 2 + s.b()}, *s.bild);
  rohr(bild, Wandabstand(bild), yy, 19, yy);
}

void ZeichneWTPumpeLinks(TBild& bild) {
  rohr(bild, bild.Breite() / 2, 5, 0, 5, rohrGepunktet);
  symbol("Wtpumpelinks.bmp").setze(bild, bild.Breite() / 6, -4);
}

// The symbol's top is 8 rows above H - d, the row at which ZeichneWTAnschluesse ends the pipe for
// the same distance.
void ZeichneWTPumpeRechts(TBild& bild, int32_t d) {
  symbol("Wtpumperechts.bmp").setze(bild, bild.Breite() - 17, bild.Hoehe() - d - 8);
}

void ZeichneWTPumpeLinksUnten(TBild& bild, int32_t d) {
  symbol("Wtpumpelinks.bmp").setze(bild, -5, bild.Hoehe() - d - 8);
}

void ZeichnePumpeUnten(TBild& bild) { symbol("pumpeunten.bmp").setze(bild, bild.Breite() - 19, bild.Hoehe() - 16); }

TPunkt ZeichneKaltwasser(TBild& bild, int32_t yy, bool amRand) {
  const int32_t W = bild.Breite();
  rohr(bild, W - Wandabstand(bild), yy, W - 15, yy);
  const TSymbol s = symbol("kaltwasser.bmp");
  s.setze(bild, W - s.w() - (amRand ? 0 : 7), yy);
  // The arrow's shaft, on the symbol's row 6, ends one before its right
  // edge.
  return {amRand ? W : W - 8, yy + 4};
}

void ZeichneWasseranschluesse(TBild& bild) {
  ZeichneKaltwasser(bild, y(bild, 0));
  const int32_t x = bild.Breite() / 2 - 2;
  rohr(bild, x, 0, x, y(bild, 1));
}

void Zeichne3WegeHzg(TBild& bild, int32_t yy) {
  const int32_t W = bild.Breite(), H = bild.Hoehe();
  const TSymbol s = symbol("3wegehzg.bmp");
  // Pipes first, symbol last, so that the valve covers their crossing. The symbol is loaded
  // beforehand because its width fixes the column of the vertical pipe.
  rohr(bild, W - Wandabstand(bild), yy, W, yy);
  rohr(bild, W - s.w() / 2 - 2, H - 10, W - s.w() / 2 - 2, 20);
  s.setze(bild, W - s.w(), yy - s.b() / 2);
}

void Zeichne3WegeHzgRechts(TBild& bild, double h) {
  const int32_t W = bild.Breite(), yy = y(bild, h);
  const TSymbol s = symbol("3wegehzg.bmp");
  rohr(bild, W - 8, yy, W - 8, 20);
  s.setze(bild, W - s.w() + 4, yy - s.b() / 2);
}

void Zeichne3WegeSpeicher(TBild& bild, int32_t position, double h) {
  const TSymbol s = symbol("3wegesp.bmp");
  s.setze(bild, bild.Breite() - ventilabstand(bild, position) - s.w(), y(bild, h) - s.b() / 2 + 2);
}

void Zeichne3WegeSpeicherLinks(TBild& bild, int32_t position, double h) {
  const TSymbol s = symbol("3wegesplinks.bmp");
  s.setze(bild, bild.Breite() - ventilabstand(bild, position) - s.w(), y(bild, h) - s.b() / 2 + 5);
}

void ZeichneHeizstab(TBild& bild, int32_t yy) {
  const TSymbol s = symbol("Heizstab.bmp");
  s.setze(bild, 10, yy - s.b() / 2 + 1);
}

void ZeichneDirektbefeuerung(TBild& bild, int32_t yy, int32_t brennstoff) {
  const TSymbol s = symbol(brennstoff == 3   ? "dftspeicher_holz.bmp"
                           : brennstoff == 4 ? "dftspeicher_oel.bmp"
                                             : "dftspeicher_gas.bmp");
  s.setze(bild, bild.Breite() / 2 - 10, yy - s.b() / 2 + 1);
}

// The columns follow the wall. Width 100 has k = 30 and gives 12, 60 and 75; width 140 has k = 45
// and gives 30, 75 and 95.
void ZeichneFuehler(TBild& bild, const std::vector<Sensormarke>& liste) {
  const int32_t k = Wandabstand(bild), W = bild.Breite();
  if (IstBreitesBild(bild))
    fuehler(bild, liste, {k - 15, k + 30, W - k});
  else
    fuehler(bild, liste, {k - 18, k + 30, W - k + 5});
}

void Zeichne3WegeVentil(TBild& bild, bool erster, bool zweiter, TPunkt p, TPunkt q) {
  // zeichneRohr takes a pipe by its left or top edge.
  const int32_t vorlauf = q.Y + KesselbildVorlauf - Rohrmitte, ruecklauf = q.Y + KesselbildRuecklauf - Rohrmitte;
  const bool zweige[2] = {erster, zweiter};
  // Row i of HeizkreisbildRohre holds a branch's supply column, then its return column, relative
  // to p.X. Both branches end at the same two boiler connections.
  for (size_t i = 0; i < 2; ++i) {
    if (!zweige[i]) continue;
    rohr(bild, p.X + HeizkreisbildRohre[i][0] - Rohrmitte, p.Y, q.X, vorlauf);
    rohr(bild, p.X + HeizkreisbildRohre[i][1] - Rohrmitte, p.Y, q.X, ruecklauf);
  }
  // Without a branch there is nothing to switch, so neither the valve nor its third way is drawn.
  if (!erster && !zweiter) return;
  const int32_t mitte = q.X - VentilVorKessel;
  // The third way starts on the flow pipe's middle row, where the valve is then centred over the
  // joint. Adding Rohrmitte undoes the subtraction made for the pipe's edge.
  rohr(bild, mitte - Rohrmitte, vorlauf + Rohrmitte, mitte - Rohrmitte, ruecklauf);
  const TSymbol s = symbol("3wegeventil.bmp");
  s.setze(bild, mitte - s.w() / 2, vorlauf + Rohrmitte - s.b() / 2);
}

void ZeichneSteuerleitungRechts(TBild& bild) {
  const int32_t W = bild.Breite();
  rohr(bild, W - 19, 5, W, 5, rohrGepunktet);
  rohr(bild, W - 19, y(bild, 0), W - 19, 9, rohrGepunktet);
}

TPunkt ZeichneStutzenUnten(TBild& bild) {
  const int32_t x = bild.Breite() / 2 - 2;
  rohr(bild, x, bild.Hoehe(), x, bild.Hoehe() - 5);
  return {x, bild.Hoehe()};
}

TPunkt ZeichneRohrRechts(TBild& bild) { return ZeichneRohrRechtsVersetzt(bild, 0); }

// d moves only the end at the top edge to the left; the other end stays at the wall, on the top
// connection's row.
TPunkt ZeichneRohrRechtsVersetzt(TBild& bild, int32_t d) {
  const int32_t W = bild.Breite();
  rohr(bild, W - d - 4, 0, W - Wandabstand(bild), y(bild, 1));
  return {W - d - 4, 0};
}

void ZeichneRohrOben(TBild& bild) {
  const int32_t x = bild.Breite() / 2;
  rohr(bild, x, y(bild, 1), x, 0);
}

void ZeichneRohrUntenMitte(TBild& bild) {
  const int32_t W = bild.Breite();
  zeichneRohrUmweg(bild.Zeichenflaeche(), W / 2, y(bild, 1), W - 4, -1, rohrVoll, 5, 0);
}

void ZeichneRohrUntenRechts(TBild& bild) {
  const int32_t W = bild.Breite(), yy = y(bild, 1);
  rohr(bild, W, yy, W - Wandabstand(bild), yy);
}

// Two pieces share the point (10, H / 2): one runs to the wall at row yy, the other leaves the
// left edge at the top connection's row. Its end at -1 lies one pixel outside, so the pipe reaches
// the edge.
void ZeichneRohrLinks(TBild& bild, int32_t yy) {
  const int32_t mitte = bild.Hoehe() / 2;
  rohr(bild, 10, mitte, Wandabstand(bild), yy);
  rohr(bild, 10, mitte, -1, y(bild, 1));
}

TPunkt ZeichneAnschlussRechts(TBild& bild, int32_t d, double h) {
  const int32_t W = bild.Breite(), H = bild.Hoehe(), yy = y(bild, h);
  rohr(bild, W - 15, yy, W, H - d);
  // Outlet above the connection: with H = 100, d = 45 and h = 0, yy is 90 and the outlet row 55,
  // so the inner piece starts at row 89 and ends at 90.
  if (H - d < yy)
    rohr(bild, W - 15, yy - 1, W - Wandabstand(bild), yy);
  else
    rohr(bild, W - 15, yy, W - Wandabstand(bild), yy);
  return {W, H - d};
}

Speicheranschlusspaar ZeichneAnschlusspaar(TBild& bild, bool versetzt, double h1, double h2) {
  const int32_t H = bild.Hoehe(), ende = Wandabstand(bild) + (versetzt ? 17 : 0);
  const int32_t y1 = y(bild, h1), y2 = y(bild, h2);
  rohrUeberX(bild, -1, H - 45, ende, y1, 10);
  // Legs running towards each other (the upper entry to the lower end)
  // would lie on one another in one column: the lower one turns first and
  // crosses the upper entry once.
  const bool oben1 = H - 45 > y1, oben2 = H - 19 > y2;
  const bool gegeneinander = !oben1 && oben2;
  // Example with H = 100, entries at rows 55 and 81: h1 = 0.8 and h2 = 0.1 give rows 32 and 83,
  // the legs run apart and can share column 10. With the heights swapped they run towards each
  // other, and the lower pipe turns at column 5.
  rohrUeberX(bild, -1, H - 19, ende, y2, oben1 == oben2 || gegeneinander ? 5 : 10);
  return {true, {0, H - 45}, {0, H - 19}};
}

Speicheranschlusspaar ZeichneAnschlusspaarVersetzt(TBild& bild, int32_t d1, int32_t d2, double h1, double h2) {
  const int32_t H = bild.Hoehe(), k = Wandabstand(bild);
  const int32_t y1 = y(bild, h1), y2 = y(bild, h2);
  const bool a = H - d1 < y1, b = H - d2 < y2;
  // When both pipes run the same way they get separate columns, the one further along that
  // direction turning first. Example with H = 100, d1 = 45, d2 = 19, h1 = 0.8, h2 = 0.6: both
  // rise, to rows 32 and 46, so the first turns at 5 and the second at 10, staying below the first
  // one's horizontal part.
  const int32_t x1 = a == b ? (a ? 10 : 5) : 10;
  const int32_t x2 = a == b ? (a ? 5 : 10) : 10;
  rohrUeberX(bild, -1, H - d1, k, y1, x1);
  rohrUeberX(bild, -1, H - d2, k, y2, x2);
  return {true, {0, H - d1}, {0, H - d2}};
}

Speicheranschlusspaar ZeichneWTAnschluesse(TBild& bild, int32_t d1, int32_t d2, double h1, double h2, int32_t layout) {
  const int32_t W = bild.Breite(), H = bild.Hoehe(), k = Wandabstand(bild);
  // Narrow pictures have the wall nearer the edge, so the legs move 10 to the right. At width 100
  // the wall is at 70: layout 1 would turn at 64, inside the tank, but with the shift turns at 74.
  const int32_t m = IstBreitesBild(bild) ? 0 : 10;
  const int32_t y1 = y(bild, h1), y2 = y(bild, h2);
  rohrUeberX(bild, W - k, y1, W + 10, H - d1, W - 24 + m);
  // Compares rounded rows, so slightly different heights can count as one. Both connections then
  // share the first pipe's end, and d2 and layout have no effect.
  if (y2 == y1) return {true, {W, H - d1}, {W, H - d1}};
  const int32_t bein = layout == 1 ? W - 36 : layout == 2 ? W - 16 : W - 24;
  rohrUeberX(bild, W - k, y2, W + 10, H - d2, bein + m);
  return {true, {W, H - d1}, {W, H - d2}};
}

void ZeichneRohrband(TZeichenflaeche& f, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool vorn) {
  TRohrpalette palette{};
  setzeRohrfarben(palette, vorn ? 2 : 3);
  const TStift vorher = f.Stift();
  // The shift goes towards x2, so it works for bands drawn in either direction.
  const int32_t start = vorn ? x1 : x1 + (x2 >= x1 ? 1 : -1);
  for (int32_t j = 0; j < 4; ++j) {
    f.SetzeStift({palette[static_cast<size_t>(j + 1)], 1, TStiftArt::Durchgezogen});
    f.Linie(start, y1 + j, x2, y2 + j);
  }
  f.SetzeStift(vorher);
}

void ZeichneWendel(TZeichenflaeche& f, const TRechteck& r, bool vorn, bool hinten, bool hintenLinks) {
  // Four rows are kept free at the bottom because a band covers its own row and the three below
  // it.
  const int32_t links = r.Left + 8, rechts = r.Right - 10, oben = r.Top, unten = r.Bottom - 4;
  int32_t n = (unten - oben) / 8;
  if (n <= 1) n = 2;
  // s is the drop of half a turn. A 42 high rectangle from row 0 gives unten = 38, n = 4 and s =
  // 4.75: the first back band falls from row 0 to 5, the front band returns from 5 to 10, and the
  // last front band ends at row 38.
  const double s = static_cast<double>(unten - oben) / (2 * n);
  const int32_t start = hintenLinks ? links : rechts, ende = hintenLinks ? rechts : links;
  if (hinten)
    for (int32_t i = 1; i <= n; ++i) {
      const double a = oben + 2 * (i - 1) * s;
      ZeichneRohrband(f, start, R(a), ende, R(a + s), false);
    }
  if (vorn)
    for (int32_t i = 1; i <= n; ++i) {
      const double a = oben + 2 * (i - 1) * s + s;
      ZeichneRohrband(f, ende, R(a), start, R(a + s), true);
    }
}

void ZeichneLanzenmarken(TZeichenflaeche& f, int32_t hoehe) {
  const TPinsel vorher = f.Pinsel();
  f.SetzePinsel({RGBFarbe(0, 0, 0), false});
  // The count grows by one per 8 rows but the marks stand 5 apart, so they end well above the
  // bottom: height 62 gives 8 marks, the last on rows 33 and 34.
  const int32_t anzahl = hoehe / 8 + 1;
  for (int32_t i = 0; i < anzahl; ++i) f.Rechteck({24, -2 + 5 * i, 26, 5 * i});
  f.SetzePinsel(vorher);
}

void WTZeichnen(TBild& bild, int32_t oben, int32_t unten, int32_t typ) {
  std::unique_ptr<TBild> vorlage;
  if (typ >= 0 && typ <= 4)
    vorlage = LEER();
  else if (typ == 5)
    vorlage = LadeSpeichersymbol("wtkombi_gross.bmp");
  else if (typ == 6)
    vorlage = LadeSpeichersymbol("wtkombi_tank.bmp");
  else if (typ == 7)
    vorlage = LadeSpeichersymbol("lanze.bmp");
  else
    DebugMeldung("Fehler in WTZeichnen: UnguEltige Auswahl!");
  if (!vorlage) return;
  // The 4 extra rows make room for the band's thickness: for rows 20 to 58 the height is 42, and
  // the coil's last band ends at local row 38, which is row 58 in the tank.
  const int32_t breite = vorlage->Breite(), hoehe = unten - oben + 4;
  if (hoehe <= 0) return;
  std::unique_ptr<TBild> arbeit = NeuesBild(breite, hoehe);
  if (!arbeit) return;
  TZeichenflaeche& f = arbeit->Zeichenflaeche();
  f.KopiereBild({0, 0, breite, hoehe}, *vorlage);
  // Switches per coil type: front lines, back lines, back lines from the left.
  constexpr bool Wendel[5][3] = {{true, true, false}, {true, false, false}, {true, true, true},
                                 {false, true, true}, {true, false, true}};
  // Negative types have already returned for want of a template, so the index into Wendel is
  // within 0..4. Types 5 and 6 use their template without further drawing.
  if (typ <= 4) {
    const bool* w = Wendel[typ];
    ZeichneWendel(f, {0, 0, breite, hoehe}, w[0], w[1], w[2]);
  } else if (typ == 7) {
    ZeichneLanzenmarken(f, hoehe);
  }
  kopiereBildTransparent(*arbeit, bild, bild.Breite() / 2 - breite / 2, oben);
}

void ZeichneLanze(TBild& bild) { WTZeichnen(bild, y(bild, 0.8), y(bild, 0), 7); }

void ZeichneLadeventil(TBild& bild, int32_t variante, double h) {
  if (variante < 0 || variante > 2) return;
  const TSymbol s = symbol(variante == 0 ? "3wegespkoll.bmp" : "3wegesp.bmp");
  // Variant 0 puts the symbol's right edge at x 22, variant 1 keeps 14 pixels to the right edge,
  // and variant 2 sits flush with it.
  const int32_t o = variante == 0 ? bild.Breite() - 22 : variante == 1 ? 14 : 0;
  s.setze(bild, bild.Breite() - o - s.w(), y(bild, h) - 6);
}

// The pipes end at x 47 whatever the picture's width, unlike those of ZeichneAnschlusspaar, which
// follow the wall.
void ZeichnePufferAnschluesse(TBild& bild, double h1, double h2) {
  const int32_t H = bild.Hoehe();
  rohrUeberX(bild, -1, H - 45, 47, y(bild, h1), 13);
  rohrUeberX(bild, -1, H - 19, 47, y(bild, h2), 13);
}

// These columns are fixed too, so they suit a buffer picture of one particular layout and must
// change along with it.
void ZeichnePufferFuehler(TBild& bild, const std::vector<Sensormarke>& liste) { fuehler(bild, liste, {33, 60, 84}); }
