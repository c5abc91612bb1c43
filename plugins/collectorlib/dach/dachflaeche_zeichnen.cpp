// The drawing and mouse handling of a roof area: rulers, outline, usable
// area, the children and the side names.
#include <cmath>
#include <string>

#include "foundation/komponenten/farben.h"
#include "plugins/collectorlib/dach/dachflaeche.h"

namespace {

// The step of the rulers' minor ticks [m].
double teilstrich = 0.2;
// Minor ticks between two marks, both marks included.
constexpr int TeilstricheJeMeter = 6;

constexpr TFarbe Dachfarbe = RGBFarbe(255, 108, 108);

int32_t gerundet(double wert) { return static_cast<int32_t>(std::nearbyint(wert)); }

}  // namespace

void SetzeMassstabTeilung(double meter) { teilstrich = meter; }

// The outline: black pen 3 pixels wide on the roof's colour.
void TAbstractDach::Zeichne(TZeichenflaeche& flaeche) {
  const TStilGesichert gesichert(flaeche);
  flaeche.SetzeStift({FarbeSchwarz, 3});
  flaeche.SetzePinsel({Dachfarbe});
  flaeche.Polygon(Bildpunkte());
}

void TDachObj::Zeichne(TZeichenflaeche& flaeche) {
  Bildpunkte();
  ZeichneMassstab(flaeche);
  TAbstractDach::Zeichne(flaeche);
  {
    const TStilGesichert gesichert(flaeche);
    flaeche.SetzeStift({FarbeSchwarz, 1, TStiftArt::Gestrichelt});
    flaeche.SetzePinsel({FarbeWeiss, true});
    const TDPunkt bei = AbsolutePosition();
    const TDPunkt a = NutzflaecheUntenLinks(), b = NutzflaecheObenRechts();
    const TPunkt p = MeterZuPixel({bei.X + a.X, bei.Y + a.Y}), q = MeterZuPixel({bei.X + b.X, bei.Y + b.Y});
    flaeche.Rechteck({p.X, q.Y, q.X, p.Y});
  }
  ZeichneAuswahlMarken(flaeche);
  ZeichneKinder(flaeche);
  if (BeschriftungenZeigen) ZeichneBeschriftungen(flaeche);
}

// The vertical ruler on the origin's x with a mark per metre from the
// roof's lowest pixel up, the horizontal one on the origin's y; minor ticks
// between the marks.
void TDachObj::ZeichneMassstab(TZeichenflaeche& flaeche) {
  const TStilGesichert gesichert(flaeche);
  flaeche.SetzeStift({FarbeBlau, 1});
  const TAnsicht& a = Ansicht;
  const double m = a.Massstab;
  const int32_t halbeSchrift = flaeche.TextHoehe("0") / 2;

  const int32_t markenY = gerundet((a.Bildbereich.Bottom - a.Bildbereich.Top) / m) + 2;
  flaeche.Linie(a.UrsprungX, a.Bildbereich.Bottom, a.UrsprungX, gerundet(a.UrsprungY - (markenY - 1) * m));
  for (int32_t i = 0; i < markenY; ++i) {
    const int32_t py = gerundet(a.UrsprungY - i * m);
    flaeche.Linie(gerundet(a.UrsprungX * 0.775), py, a.UrsprungX, py);
    flaeche.Text(gerundet(a.UrsprungX * 0.55), py + halbeSchrift, std::to_string(i));
    if (i == markenY - 1) continue;
    for (int k = 0; k < TeilstricheJeMeter; ++k) {
      const int32_t ty = gerundet(a.UrsprungY - (i + k * teilstrich) * m);
      flaeche.Linie(gerundet(a.UrsprungX * 0.8875), ty, a.UrsprungX, ty);
    }
  }

  const int32_t markenX = gerundet((a.Bildbereich.Right - a.Bildbereich.Left) / m) + 2;
  const int32_t strich = a.UrsprungX / 5;
  flaeche.Linie(a.Bildbereich.Left, a.UrsprungY, gerundet(a.UrsprungX + (markenX - 1) * m), a.UrsprungY);
  for (int32_t i = 0; i < markenX; ++i) {
    const int32_t px = gerundet(a.UrsprungX + i * m);
    flaeche.Linie(px, a.UrsprungY, px, a.UrsprungY + strich);
    flaeche.Text(px + halbeSchrift, a.UrsprungY + strich, std::to_string(i));
    if (i == markenX - 1) continue;
    for (int k = 0; k < TeilstricheJeMeter; ++k) {
      const int32_t tx = gerundet(a.UrsprungX + (i + k * teilstrich) * m);
      flaeche.Linie(tx, a.UrsprungY, tx, a.UrsprungY + strich / 2);
    }
  }
}

// Ridge and eaves names above and below the roof's middle, the gables' names
// turned beside its left and right edge.
void TDachObj::ZeichneBeschriftungen(TZeichenflaeche& flaeche) {
  const std::vector<TPunkt> p = Bildpunkte();
  if (p.size() < 3) return;
  const TPinsel pinsel = flaeche.Pinsel();
  flaeche.SetzePinsel({pinsel.Farbe, true});
  flaeche.SetzeSchrift("Tahoma", 10, false);
  const int32_t oben = Ansicht.Bildbereich.Top, unten = Ansicht.Bildbereich.Bottom;
  const int32_t mitte = p[0].X + (p[2].X - p[0].X) / 2;
  flaeche.Text(mitte, oben - oben / 2, Daten.NameFirst.str());
  flaeche.Text(mitte, unten + Ansicht.Rechteck.Bottom / 15, Daten.NameTraufe.str());
  const int32_t giebelY = p[2].Y + (p[0].Y - p[2].Y) * 2 / 3;
  flaeche.SetzeSchriftGedreht(true);
  flaeche.Text(Ansicht.UrsprungX / 9, giebelY, Daten.NameGiebelWest.str());
  flaeche.Text(p[2].X + (p[2].X - p[0].X) / 20, giebelY, Daten.NameGiebelOst.str());
  flaeche.SetzeSchriftGedreht(false);
  flaeche.SetzePinsel(pinsel);
}

void TDachObj::MausGedrueckt(TMausKnopf, TUmschaltZustand, int32_t x, int32_t y) {
  Ausgewaehlt = false;
  bool getroffen = false;
  for (const auto& kind : Kinder())
    if (auto* k = dynamic_cast<TPaintable*>(kind.Objekt.get())) getroffen = k->Treffer({x, y}) || getroffen;
  if (!getroffen) TPaintable::Treffer({x, y});
}

bool TDachObj::Treffer(TPunkt p) { return TPaintable::Treffer(p); }

bool TDachObj::MausBewegt(TUmschaltZustand shift, int32_t x, int32_t y) {
  bool bewegt = false;
  for (const auto& kind : Kinder())
    if (auto* k = dynamic_cast<TPaintable*>(kind.Objekt.get()); k != nullptr && k->Ausgewaehlt) {
      k->MausBewegt(shift, x, y);
      bewegt = true;
    }
  return bewegt;
}
