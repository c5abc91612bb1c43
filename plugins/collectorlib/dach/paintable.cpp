#include "plugins/collectorlib/dach/paintable.h"

#include <cmath>
#include <string>
#include <utility>

#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"

TPaintable::TPaintable(TUrObj* owner) : TUrObj(owner) {}

void TPaintable::InitDaten() {
  TUrObj::InitDaten();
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
    if (!p) continue;
    if (TPaintable* auswahl = p->GibAuswahl()) return auswahl;
  }
  return nullptr;
}

void TPaintable::SetzeElternPosition(double x, double y) { ElternPosition = {x, y}; }

double TPaintable::Breite() const { return Ecken.size() > 2 ? Ecken[2].X - Ecken[0].X : 0.0; }

double TPaintable::Hoehe() const { return Ecken.size() > 2 ? Ecken[2].Y - Ecken[1].Y : 0.0; }

void TPaintable::SetzeGroesse(double w, double h) { Ecken = {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

TPaintable* TPaintable::Eltern() const { return dynamic_cast<TPaintable*>(Owner()); }

TPunkt TPaintable::MeterZuPixel(TDPunkt absolut) const {
  return {static_cast<int32_t>(std::nearbyint(absolut.X * Ansicht.Massstab + Ansicht.UrsprungX)),
          static_cast<int32_t>(std::nearbyint(Ansicht.UrsprungY - absolut.Y * Ansicht.Massstab))};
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
  std::vector<TDPunkt> ecken(4);
  for (TDPunkt& e : ecken) {
    e.X = strom.Lese<double>();
    e.Y = strom.Lese<double>();
  }
  Ecken = std::move(ecken);
  DebugMeldung(std::string(Klassenname()) + ": " + "size: " + std::to_string(strom.Groesse()) +
               " position: " + std::to_string(strom.Position()));
}
