// The view, drawing and mouse handling of a drawable roof-layout object.
#include <algorithm>
#include <cmath>

#include "foundation/komponenten/farben.h"
#include "plugins/collectorlib/dach/paintable.h"

namespace {

TZeichenflaeche* ziehflaeche = nullptr;

// Half the side of a corner handle [pixels].
constexpr int32_t Markenrand = 3;

// The bounding box of pixel points.
TRechteck Huelle(const std::vector<TPunkt>& punkte) {
  if (punkte.empty()) return {};
  TRechteck r{punkte[0].X, punkte[0].Y, punkte[0].X, punkte[0].Y};
  for (const TPunkt& p : punkte) {
    r.Left = std::min(r.Left, p.X);
    r.Right = std::max(r.Right, p.X);
    r.Top = std::min(r.Top, p.Y);
    r.Bottom = std::max(r.Bottom, p.Y);
  }
  return r;
}

}  // namespace

void SetzeZiehflaeche(TZeichenflaeche* flaeche) { ziehflaeche = flaeche; }
TZeichenflaeche* Ziehflaeche() { return ziehflaeche; }

// The border is a tenth of the larger side; the scale fits the outline's
// largest corner into the view inside it. An outline without extent, or a
// view without room, gives no scale, and the previous one stays.
void TPaintable::SetzeAnsicht(int32_t links, int32_t oben, int32_t rechts, int32_t unten) {
  const int32_t rand = std::max((rechts - links) / 10, (unten - oben) / 10);
  Ansicht.Rechteck = {links, oben, rechts, unten};
  Ansicht.UrsprungX = rand;
  Ansicht.UrsprungY = unten - rand;
  double x = 0, y = 0;
  for (const TDPunkt& e : Ecken) {
    x = std::max(x, e.X);
    y = std::max(y, e.Y);
  }
  if (x <= 0 || y <= 0) return;
  const double massstab = std::min((rechts - 2 * rand) / x, (unten - 2 * rand) / y);
  if (massstab > 0) Ansicht.Massstab = massstab;
}

void TPaintable::PasseAnsichtAn(int32_t, int32_t oben, int32_t, int32_t unten) {
  Ansicht.UrsprungY = unten - (unten - oben) / 10;
}

void TPaintable::AnsichtGeaendert(int32_t, int32_t, int32_t, int32_t) {}

double TPaintable::PixelZuMeterX(int32_t px) { return std::max(0.0, (px - Ansicht.UrsprungX) / Ansicht.Massstab); }

double TPaintable::PixelZuMeterY(int32_t py) { return std::max(0.0, (Ansicht.UrsprungY - py) / Ansicht.Massstab); }

std::vector<TPunkt> TPaintable::Bildpunkte() {
  const TDPunkt bei = AbsolutePosition();
  std::vector<TPunkt> punkte;
  punkte.reserve(Ecken.size());
  for (const TDPunkt& e : Ecken) punkte.push_back(MeterZuPixel({bei.X + e.X, bei.Y + e.Y}));
  Ansicht.Bildbereich = Huelle(punkte);
  return punkte;
}

void TPaintable::Zeichne(TZeichenflaeche&) {}

void TPaintable::ZeichneMarken(TZeichenflaeche& flaeche) {
  for (const TPunkt& p : Bildpunkte())
    flaeche.Rechteck({p.X - Markenrand, p.Y - Markenrand, p.X + Markenrand, p.Y + Markenrand});
}

void TPaintable::ZeichneAuswahlMarken(TZeichenflaeche& flaeche) {
  if (!Ausgewaehlt) return;
  const TStilGesichert gesichert(flaeche);
  flaeche.SetzeStift({FarbeSchwarz, 1});
  flaeche.SetzePinsel({FarbeGelb});
  ZeichneMarken(flaeche);
}

void TPaintable::ZeichneKinder(TZeichenflaeche& flaeche) {
  for (const auto& kind : Kinder()) {
    auto* k = dynamic_cast<TPaintable*>(kind.Objekt.get());
    if (k == nullptr) continue;
    k->Ansicht.Rechteck = Ansicht.Rechteck;
    k->Ansicht.Massstab = Ansicht.Massstab;
    k->Ansicht.UrsprungX = Ansicht.UrsprungX;
    k->Ansicht.UrsprungY = Ansicht.UrsprungY;
    k->Zeichne(flaeche);
  }
}

void TPaintable::MausGedrueckt(TMausKnopf, TUmschaltZustand, int32_t, int32_t) {}

bool TPaintable::Treffer(TPunkt p) {
  const auto umriss = Umriss(*this, AbsolutePosition());
  Ausgewaehlt = umriss && PixelRechteck(umriss->first, umriss->second).Enthaelt(p);
  if (Ausgewaehlt) {
    const TDPunkt bei = AbsolutePosition();
    Griff = {PixelZuMeterX(p.X) - bei.X, PixelZuMeterY(p.Y) - bei.Y};
  }
  return Ausgewaehlt;
}

// The outline at the previous pending position is drawn again, which erases
// it in not-XOR mode; then the object and its outline at the new pending
// position.
bool TPaintable::MausBewegt(TUmschaltZustand, int32_t x, int32_t y) {
  TZeichenflaeche* flaeche = Ziehflaeche();
  if (flaeche) ZeichneUmriss(*flaeche);
  NeuePosition = {PixelZuMeterX(x) - ElternPosition.X - Griff.X, PixelZuMeterY(y) - ElternPosition.Y - Griff.Y};
  if (flaeche) {
    Zeichne(*flaeche);
    ZeichneUmriss(*flaeche);
  }
  return true;
}

void TPaintable::ZeichneUmriss(TZeichenflaeche& flaeche) {
  const TStilGesichert gesichert(flaeche);
  const TStift stift = flaeche.Stift();
  flaeche.SetzeStift({stift.Farbe, stift.Breite, TStiftArt::Durchgezogen, TStiftModus::NichtXor});
  flaeche.SetzePinsel({FarbeWeiss, true});
  const TDPunkt bei{ElternPosition.X + NeuePosition.X, ElternPosition.Y + NeuePosition.Y};
  std::vector<TPunkt> punkte;
  for (const TDPunkt& e : Ecken) punkte.push_back(MeterZuPixel({bei.X + e.X, bei.Y + e.Y}));
  flaeche.Polygon(punkte);
}

// The handles are tested in metres times the scale, without the view's
// origin: the caller passes the pointer as pixels from the origin, y upward.
bool TPaintable::EckeBei(int32_t x, int32_t y, int32_t& cursor) {
  const TDPunkt bei = AbsolutePosition();
  const double m = Ansicht.Massstab;
  for (size_t i = 0; i < Ecken.size(); ++i) {
    const double cx = (bei.X + Ecken[i].X) * m, cy = (bei.Y + Ecken[i].Y) * m;
    if (x >= cx - Markenrand && x <= cx + Markenrand && y >= cy - Markenrand && y <= cy + Markenrand) {
      cursor = i < 2 ? CursorEckeUnten : CursorEckeOben;
      return true;
    }
  }
  cursor = 0;
  return false;
}
