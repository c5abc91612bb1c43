#include "plugins/hersteller/kompHalvorn/halvornleitungen.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "foundation/komponenten/farben.h"
#include "plugins/hersteller/kompHalvorn/halvornbildorte.h"

using namespace HVBildort;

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

void zeichneAnschlussleitung(TBild& bild, TPunkt von, TPunkt nach, int32_t farbe, int32_t art) {
  const auto richtung = [](int32_t a, int32_t b) { return a < b ? 1 : a > b ? -1 : 0; };
  const int32_t sx = richtung(von.X, nach.X), sy = richtung(von.Y, nach.Y);
  // The band's first line two pixels before the middle.
  if (von.X == nach.X)
    zeichneLeitung(bild, von.X - 2, von.Y - 2 * sy, nach.X - 2, nach.Y + 2 * sy, art, farbe);
  else if (von.Y == nach.Y)
    zeichneLeitung(bild, von.X - 2 * sx, von.Y - 2, nach.X + 2 * sx, nach.Y - 2, art, farbe);
  else
    zeichneLeitung(bild, von.X - 2, von.Y - 2 * sy, nach.X + 2 * sx, nach.Y - 2, art, farbe);
}

void zeichneRuecklaufpfeil(TBild& b, TPunkt ziel) {
  // Into the store's left edge, the arrow below its pipe.
  zeichneAnschlussleitung(b, {ziel.X - 20, ziel.Y}, ziel, LeitungRuecklauf);
  zeichnePfeil(b, {ziel.X - 20, ziel.Y + 5, ziel.X - 5, ziel.Y + 15});
}

void zeichneSpeicherVorlauf(TBild& b, TPunkt erster, TPunkt ziel, int32_t warmwasserX, bool zirkulation) {
  // Down the gap between the stores into the first one's foot.
  const int32_t rechts = erster.X + SpeicherBreite, spalt = rechts + 12;
  zeichneAnschlussleitung(b, {spalt, ziel.Y}, {rechts, erster.Y + SpeicherVorwaermY}, LeitungVorlauf);
  zeichneAnschlussleitung(b, {spalt, ziel.Y}, ziel, LeitungVorlauf);
  if (zirkulation) zeichneZirkulationskreis(b, erster, ziel.Y, warmwasserX);
}

void zeichneZirkulationskreis(TBild& b, TPunkt erster, int32_t zielY, int32_t warmwasserX) {
  // From the hot water above the first store across its top and down the
  // gap on to the pipe into the second.
  const int32_t y = erster.Y - 10, spalt = erster.X + SpeicherBreite + 24;
  zeichneAnschlussleitung(b, {warmwasserX, y}, {spalt + 2, y}, LeitungVorlauf, LeitungGestrichelt);
  zeichneAnschlussleitung(b, {spalt, y}, {spalt, zielY}, LeitungVorlauf, LeitungGestrichelt);
  zeichneVentil(b, {erster.X + 20, y - 6, erster.X + 40, y + 6});
  zeichnePumpe(b, {erster.X + 50, y - 8, erster.X + 66, y + 8}, RichtungRechts);
}

void zeichneKollektorkreisleitung(TBild& b, TPunkt puffer, TPunkt feldVorlauf, TPunkt feldRuecklauf, int32_t unten) {
  // Up the scheme's left edge into the buffer, the return inside the flow;
  // the field's return comes down left of its flow, so that no pipe crosses.
  const int32_t links = puffer.X - 18;
  zeichneAnschlussleitung(b, {links, unten}, {puffer.X, puffer.Y + PufferKollektorVorlaufY}, LeitungVorlauf);
  zeichneAnschlussleitung(b, feldVorlauf, {links, unten}, LeitungVorlauf);
  zeichneAnschlussleitung(b, {links + 10, unten - 7}, {puffer.X, puffer.Y + PufferKollektorRuecklaufY},
                          LeitungRuecklauf);
  zeichneAnschlussleitung(b, feldRuecklauf, {links + 10, unten - 7}, LeitungRuecklauf);
}

void zeichneHeizkreisleitung(TBild& b, TPunkt h, TPunkt p) {
  zeichneAnschlussleitung(b, {h.X + HeizkreisVorlaufX, h.Y + HeizkreisHoehe},
                          {p.X + SpeicherBreite, p.Y + PufferHeizungVorlaufY}, LeitungVorlauf);
  zeichneAnschlussleitung(b, {h.X + HeizkreisRuecklaufX, h.Y + HeizkreisHoehe},
                          {p.X + SpeicherBreite, p.Y + PufferHeizungRuecklaufY}, LeitungRuecklauf);
}

void zeichneKombiheizung(TBild& b, TPunkt h, TPunkt k, TPunkt s) {
  // The flow rises from the boiler's flow before its bend to the store; the
  // return runs above the boiler and comes down into the store between the
  // boiler's flow and the consumer's pipes, crossing none of them.
  const int32_t kessel = k.X + KesselBreite, rechts = h.X + HeizkreisBreite;
  zeichneAnschlussleitung(b, {kessel + 10, k.Y + KesselVorlaufY}, {rechts, h.Y + HeizkreisKombiVorlaufY},
                          LeitungVorlauf);
  const TPunkt ecke{kessel + 30, h.Y + HeizkreisKombiRuecklaufY};
  zeichneAnschlussleitung(b, {rechts, ecke.Y}, {ecke.X + 2, ecke.Y}, LeitungRuecklauf);
  zeichneAnschlussleitung(b, ecke, {s.X, s.Y + KombispeicherHeizungY}, LeitungRuecklauf);
}

void zeichneVerbraucherleitung(TBild& b, TPunkt v, TPunkt s, bool zirkulation) {
  zeichneAnschlussleitung(b, {v.X + VerbraucherWarmwasserX, v.Y + VerbraucherHoehe}, {s.X, s.Y + SpeicherWarmwasserY},
                          LeitungVorlauf);
  if (!zirkulation) return;
  // The circulation from the consumer's own line down into the store.
  const int32_t x = v.X + VerbraucherBreite / 2 + 5;
  vorlauf(b, x, v.Y + VerbraucherHoehe - 20, x, s.Y + SpeicherZirkulationY, LeitungGestrichelt);
  vorlauf(b, x, s.Y + SpeicherZirkulationY, s.X + 2, s.Y + SpeicherZirkulationY, LeitungGestrichelt);
}

void zeichneKesselanschluss(TBild& b, TPunkt k, TPunkt s) {
  // Each pipe leaves the boiler level and rises into the store, the flow's
  // bend nearer the boiler so that the two do not cross.
  const int32_t a = k.X + KesselBreite;
  const TPunkt vorlaufKessel{a, k.Y + KesselVorlaufY}, ruecklaufKessel{a, k.Y + KesselRuecklaufY};
  vorlauf(b, a - 2, vorlaufKessel.Y - 2, a + 20, vorlaufKessel.Y - 2);
  zeichneAnschlussleitung(b, {a + 22, vorlaufKessel.Y}, {s.X, s.Y + SpeicherKesselVorlaufY}, LeitungVorlauf);
  ruecklauf(b, a - 2, ruecklaufKessel.Y - 2, a + 40, ruecklaufKessel.Y - 2);
  zeichneAnschlussleitung(b, {a + 42, ruecklaufKessel.Y}, {s.X, s.Y + SpeicherKesselRuecklaufY}, LeitungRuecklauf);
  zeichneVentil(b, {a + 10, ruecklaufKessel.Y - 6, a + 30, ruecklaufKessel.Y + 6});
  const int32_t mitte = (ruecklaufKessel.Y + s.Y + SpeicherKesselRuecklaufY) / 2;
  zeichnePumpe(b, {a + 34, mitte - 8, a + 50, mitte + 8}, RichtungUnten);
}

void zeichnePoolleitung(TBild& b, TPunkt feld, TPunkt pool) {
  // Down from the field, then left into the pool's wall below its water
  // line; the return below the flow.
  zeichneAnschlussleitung(b, {feld.X + FeldPoolVorlaufX, feld.Y + FeldHoehe},
                          {pool.X + PoolBreite, pool.Y + PoolVorlaufY}, LeitungVorlauf);
  zeichneAnschlussleitung(b, {feld.X + FeldPoolRuecklaufX, feld.Y + FeldHoehe},
                          {pool.X + PoolBreite, pool.Y + PoolRuecklaufY}, LeitungRuecklauf);
}

void zeichnePooltauscherleitung(TBild& b, TPunkt feld, TPunkt tauscher, TPunkt pool) {
  // The field's pair down and left below the pool into the exchanger, the
  // exchanger's pool pair straight across into the pool's wall.
  const int32_t rechts = tauscher.X + PooltauscherBreite;
  zeichneAnschlussleitung(b, {feld.X + FeldPoolVorlaufX, feld.Y + FeldHoehe},
                          {rechts, tauscher.Y + PooltauscherFeldVorlaufY}, LeitungVorlauf);
  zeichneAnschlussleitung(b, {feld.X + FeldPoolRuecklaufX, feld.Y + FeldHoehe},
                          {rechts, tauscher.Y + PooltauscherFeldRuecklaufY}, LeitungRuecklauf);
  for (const auto [y, farbe] :
       {std::pair{PooltauscherPoolVorlaufY, LeitungVorlauf}, {PooltauscherPoolRuecklaufY, LeitungRuecklauf}})
    zeichneAnschlussleitung(b, {rechts, tauscher.Y + y}, {pool.X, tauscher.Y + y}, farbe);
}
