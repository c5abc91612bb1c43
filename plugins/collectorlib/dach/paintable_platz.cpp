// The placement rules of the roof layout: where a field, module or blocked
// area may stand and to what an editor may resize or move it. Outlines are
// compared in pixels of the object's view, so the rules are exact to one
// pixel; rectangles that only touch count as overlapping.
#include <algorithm>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/dach/belegungsfeld.h"
#include "plugins/collectorlib/dach/dachflaeche.h"
#include "plugins/collectorlib/dach/paintable.h"

namespace {

// Edges are inclusive: a right edge at pixel 110 overlaps a left edge at 110 but not one at 111.
// Both rectangles must have Left <= Right and Top <= Bottom, which PixelRechteck ensures.
bool ueberlappt(const TRechteck& a, const TRechteck& b) {
  return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

}  // namespace

bool TPaintable::LiegtIn(const TRechteck& innen, const TRechteck& aussen) {
  return innen.Left >= aussen.Left && innen.Right <= aussen.Right && innen.Top >= aussen.Top &&
         innen.Bottom <= aussen.Bottom;
}

std::optional<std::pair<TDPunkt, TDPunkt>> TPaintable::Umriss(const TPaintable& objekt, TDPunkt bei) {
  // The message does not end the check: with three corners, or five, corners 0 and 2 are still
  // used, and fewer than three give no outline.
  if (objekt.Ecken.size() != 4) ZeigeNachricht(_("KeinRechteck?"));
  if (objekt.Ecken.size() < 3) return std::nullopt;
  return std::pair{TDPunkt{bei.X + objekt.Ecken[0].X, bei.Y + objekt.Ecken[0].Y},
                   TDPunkt{bei.X + objekt.Ecken[2].X, bei.Y + objekt.Ecken[2].Y}};
}

TRechteck TPaintable::PixelRechteck(TDPunkt a, TDPunkt b, double rand, double randOben) const {
  // The margins are added in metres before rounding. With 50 pixels/m, the origin at (10, 400) and
  // rand 0.1, the points (1, 2) and (3, 4) give x from 55 to 165 and y from 200 to 300. The lower
  // point has the larger pixel y, hence the second sorting below.
  const TPunkt p = MeterZuPixel({std::min(a.X, b.X) - rand, std::min(a.Y, b.Y) - randOben});
  const TPunkt q = MeterZuPixel({std::max(a.X, b.X) + rand, std::max(a.Y, b.Y) + randOben});
  return {std::min(p.X, q.X), std::min(p.Y, q.Y), std::max(p.X, q.X), std::max(p.Y, q.Y)};
}

bool TPaintable::BeruehrtGeschwister(const TRechteck& r) const {
  if (!Owner()) return false;
  for (const auto& kind : Owner()->Kinder()) {
    const auto* anderes = dynamic_cast<const TPaintable*>(kind.Objekt.get());
    // Without skipping itself the object would collide with its own current outline on every small
    // move.
    if (!anderes || anderes == this) continue;
    // The sibling stands at its own absolute position but is converted with this object's view, so
    // that both rectangles share one scale and origin.
    const auto umriss = Umriss(*anderes, anderes->AbsolutePosition());
    if (umriss && ueberlappt(r, PixelRechteck(umriss->first, umriss->second))) return true;
  }
  return false;
}

const TDachObj* TPaintable::DachEltern() const { return dynamic_cast<const TDachObj*>(Owner()); }

// Fields and modules: inside the parent (a roof area's usable area), and a
// module kept more than the field's gaps away from its neighbours.
bool TPaintable::PositionGueltig() {
  const TPaintable* eltern = Eltern();
  if (!eltern) return false;
  // Tests the pending position, so NeuePosition must be set before the call; Position plays no
  // part for this object.
  const TDPunkt bei{ElternPosition.X + NeuePosition.X, ElternPosition.Y + NeuePosition.Y};
  const auto eigen = Umriss(*this, bei);
  if (!eigen) return false;
  std::optional<std::pair<TDPunkt, TDPunkt>> grenze;
  if (const TDachObj* dach = DachEltern()) {
    const TDPunkt p = dach->AbsolutePosition();
    // The usable area is given relative to the roof area, so the roof's absolute position is added
    // to both corners.
    const TDPunkt a = dach->NutzflaecheUntenLinks(), b = dach->NutzflaecheObenRechts();
    grenze = std::pair{TDPunkt{p.X + a.X, p.Y + a.Y}, TDPunkt{p.X + b.X, p.Y + b.Y}};
  } else {
    grenze = Umriss(*eltern, eltern->AbsolutePosition());
  }
  if (!grenze) return false;
  // The outline is compared without the gaps: they separate a module from its neighbours, not from
  // the edge of its field.
  if (!LiegtIn(PixelRechteck(eigen->first, eigen->second), PixelRechteck(grenze->first, grenze->second)))
    return false;
  double rand = 0, randOben = 0;
  if (const auto* feld = dynamic_cast<const TFeldObj*>(eltern); feld && IstModul()) {
    // Only this module's rectangle grows, by the full gap. At 100 pixels/m, a gap of 0.1 m and a
    // neighbour ending at 2.0 m, a module starting at 2.1 m touches and is refused, while 2.11 m
    // passes.
    rand = feld->Daten.Spaltenabstand;
    randOben = feld->Daten.Reihenabstand;
  }
  return !BeruehrtGeschwister(PixelRechteck(eigen->first, eigen->second, rand, randOben));
}

// The size and position checks apply to the children of a roof area.

bool TPaintable::KannBreite(double w) {
  const TDachObj* dach = DachEltern();
  if (!dach || Ecken.size() < 3 || dach->Ecken.size() < 3) return true;
  // Position and the roof's corner 2 are both relative to the roof area. A corner at 10 m, a
  // position of 1 m and a margin of 0.5 m leave 8.5 m, and w must be smaller than that. Whether w
  // is positive is left to BreiteReicht.
  if (!(dach->Ecken[2].X - Position.X - dach->Daten.RandOst > w)) return false;
  const TDPunkt a{ElternPosition.X + Position.X, ElternPosition.Y + Position.Y + Ecken[0].Y};
  // The height comes from the present corners, so a new width is tested against the old height;
  // KannHoehe does the reverse.
  return !BeruehrtGeschwister(PixelRechteck(a, {a.X + w, ElternPosition.Y + Position.Y + Ecken[2].Y}));
}

bool TPaintable::KannHoehe(double h) {
  const TDachObj* dach = DachEltern();
  if (!dach || Ecken.size() < 3 || dach->Ecken.size() < 3) return true;
  // The room runs from the position up to the ridge margin; a height that fills it exactly is
  // refused, as in KannBreite.
  if (!(dach->Ecken[2].Y - Position.Y - dach->Daten.RandFirst > h)) return false;
  const TDPunkt a{ElternPosition.X + Position.X + Ecken[0].X, ElternPosition.Y + Position.Y};
  return !BeruehrtGeschwister(PixelRechteck(a, {ElternPosition.X + Position.X + Ecken[2].X, a.Y + h}));
}

bool TPaintable::KannX(double x) {
  const TDachObj* dach = DachEltern();
  if (!dach || dach->Ecken.size() < 3) return true;
  // Both ends are allowed here, unlike in KannBreite: a 10 m roof with margins of 0.5 m and an
  // object 2 m wide accepts x from 0.5 to 7.5. This comparison is in metres, the one with the
  // siblings in pixels.
  if (x < dach->Daten.RandWest || x > dach->Ecken[2].X - Breite() - dach->Daten.RandOst) return false;
  const auto umriss = Umriss(*this, {ElternPosition.X + x, ElternPosition.Y + Position.Y});
  return umriss && !BeruehrtGeschwister(PixelRechteck(umriss->first, umriss->second));
}

bool TPaintable::KannY(double y) {
  const TDachObj* dach = DachEltern();
  if (!dach || dach->Ecken.size() < 3) return true;
  if (y < dach->Daten.RandTraufe || y > dach->Ecken[2].Y - Hoehe() - dach->Daten.RandFirst) return false;
  // Only y is replaced by the candidate; x stays at the current position, so changing both takes
  // two separate checks.
  const auto umriss = Umriss(*this, {ElternPosition.X + Position.X, ElternPosition.Y + y});
  return umriss && !BeruehrtGeschwister(PixelRechteck(umriss->first, umriss->second));
}

// NaN fails the comparison too and is refused.
bool TPaintable::BreiteReicht(double w) { return w > 0; }

bool TPaintable::HoeheReicht(double h) { return h > 0; }
