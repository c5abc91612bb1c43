/*
 * Holds the geometry of a drawable node: corners in metres, a position relative to the parent, and
 * the conversion to pixels. InitDaten fills Ecken from StandardEcken, SetzeGroesse and LeseAnhang
 * replace them, and the size methods measure whatever stands there. A move uses two fields:
 * NeuePosition holds the wish, and UebernimmPosition copies it to Position once PositionGueltig
 * agrees. ElternPosition must be current before absolute points are turned into pixels.
 */
#include "plugins/collectorlib/dach/paintable.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"

TPaintable::TPaintable(TUrObj* owner) : TUrObj(owner) {}

void TPaintable::InitDaten() {
  TUrObj::InitDaten();
  // The call is virtual, so a subclass gets its own corners here; the base constructor could not
  // reach them.
  Ecken = StandardEcken();
}

void TPaintable::Leeren() {
  TUrObj::Leeren();
  Ecken.clear();
}

std::string TPaintable::GibName() const { return {}; }

void TPaintable::SetzeName(const std::string&) {}

std::vector<TDPunkt> TPaintable::StandardEcken() const { return {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; }

void TPaintable::UebernimmPosition() {
  if (PositionGueltig()) Position = NeuePosition;
}

TPaintable* TPaintable::GibAuswahl() {
  if (Ausgewaehlt) return this;
  for (const auto& kind : Kinder()) {
    auto* p = dynamic_cast<TPaintable*>(kind.Objekt.get());
    // A child that is not drawable is skipped together with everything below it.
    if (!p) continue;
    if (TPaintable* auswahl = p->GibAuswahl()) return auswahl;
  }
  return nullptr;
}

void TPaintable::SetzeElternPosition(double x, double y) { ElternPosition = {x, y}; }

double TPaintable::Breite() const { return Ecken.size() > 2 ? Ecken[2].X - Ecken[0].X : 0.0; }

double TPaintable::Hoehe() const { return Ecken.size() > 2 ? Ecken[2].Y - Ecken[1].Y : 0.0; }

void TPaintable::SetzeGroesse(double w, double h) { Ecken = {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

TDPunkt TPaintable::AussenkanteKinder() const {
  TDPunkt kante;
  for (const auto& kind : Kinder()) {
    const auto* p = dynamic_cast<const TPaintable*>(kind.Objekt.get());
    if (!p) continue;
    // A child at (1, 6.5) measuring 1 m by 1 m gives the edge (2, 7.5). The start value of 0 stays
    // when a child ends left of or below the origin.
    kante.X = std::max(kante.X, p->Position.X + p->Breite());
    kante.Y = std::max(kante.Y, p->Position.Y + p->Hoehe());
  }
  return kante;
}

TPaintable* TPaintable::Eltern() const { return dynamic_cast<TPaintable*>(Owner()); }

namespace {

// A pixel coordinate, halves to even; kept within a billion pixels either
// way (a value that is not a number goes to the lower end), so that a
// damaged outline cannot overflow the conversion.
int32_t pixel(double wert) {
  constexpr double grenze = 1e9;
  // The negated comparison also catches NaN, for which a plain `wert <= -grenze` would be false.
  if (!(wert > -grenze)) return static_cast<int32_t>(-grenze);
  if (wert > grenze) return static_cast<int32_t>(grenze);
  return static_cast<int32_t>(std::nearbyint(wert));
}

}  // namespace

TPunkt TPaintable::MeterZuPixel(TDPunkt absolut) const {
  // Pixel y grows downward, so y is subtracted from the origin. With 50 pixels/m and the origin at
  // (10, 400), the point (2, 3) becomes pixel (110, 250).
  return {pixel(absolut.X * Ansicht.Massstab + Ansicht.UrsprungX),
          pixel(Ansicht.UrsprungY - absolut.Y * Ansicht.Massstab)};
}

void TPaintable::MeldeVorgaben() {
  if (VorgabenHandler) VorgabenHandler(this);
}

void TPaintable::SchreibeAnhang(TByteSchreiber& strom) {
  strom.Schreibe(static_cast<int32_t>(Ecken.size()));
  for (const TDPunkt& e : Ecken) {
    strom.Schreibe(e.X);
    strom.Schreibe(e.Y);
  }
}

void TPaintable::LeseAnhang(TByteLeser& strom) {
  const auto anzahl = strom.Lese<int32_t>();
  if (anzahl != 4)
    throw QuelException(FehlerDatenBeschaedigt, std::string(Klassenname()) + ": Eckenzahl " + std::to_string(anzahl));
  // The corners are collected in a local list and moved to Ecken after the last check, so a bad
  // value leaves the old outline whole.
  std::vector<TDPunkt> ecken(4);
  for (TDPunkt& e : ecken) {
    e.X = strom.Lese<double>();
    e.Y = strom.Lese<double>();
    for (const double wert : {e.X, e.Y}) {
      // NaN fails this comparison and infinity exceeds the limit, so both reach the throw; exactly
      // 10000 or -10000 is accepted.
      if (std::fabs(wert) <= HoechsteKoordinate) continue;
      const std::string grenze = std::to_string(static_cast<int>(HoechsteKoordinate));
      throw QuelException(FehlerDatenBeschaedigt, std::string(Klassenname()) + ": Eckkoordinate " +
                                                      std::to_string(wert) + " m nicht zwischen -" + grenze + " und " +
                                                      grenze + " m");
    }
  }
  Ecken = std::move(ecken);
  DebugMeldung(std::string(Klassenname()) + ": " + "size: " + std::to_string(strom.Groesse()) +
               " position: " + std::to_string(strom.Position()));
}
