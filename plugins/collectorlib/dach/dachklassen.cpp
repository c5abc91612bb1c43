/*
 * Keeps a list of class names with factory functions and creates roof-layout nodes from it.
 * RichteDachlayoutEin fills the list through RegistriereDachKlassen, which must happen before
 * ErzeugeDachObjekt can find these classes. Registration and creation both walk the list from the
 * front.
 */
#include "plugins/collectorlib/dach/dachklassen.h"

#include <string>
#include <utility>
#include <vector>

#include "foundation/kern/stringfunktionen.h"
#include "plugins/collectorlib/dach/belegungsfeld.h"
#include "plugins/collectorlib/dach/dachflaeche.h"
#include "plugins/collectorlib/dach/feldmodul.h"
#include "plugins/collectorlib/dach/gesamtdach.h"
#include "plugins/collectorlib/dach/mindestabstand.h"
#include "plugins/collectorlib/dach/sperrflaeche.h"

namespace {

// The list is a local static built on the first call, so it exists even when a class is registered
// while other static objects are still being set up.
std::vector<std::pair<std::string, TDachFabrik>>& tabelle() {
  static std::vector<std::pair<std::string, TDachFabrik>> eintraege;
  return eintraege;
}

template <typename T>
std::unique_ptr<TUrObj> erzeuge(TUrObj* owner) {
  return std::make_unique<T>(owner);
}

}  // namespace

void RegistriereDachKlasse(std::string_view name, TDachFabrik fabrik) {
  // f refers to the stored entry, so a second registration swaps the factory in place; running the
  // whole setup again adds no duplicates.
  for (auto& [n, f] : tabelle()) {
    if (GleichOhneGross(n, name)) {
      f = fabrik;
      return;
    }
  }
  tabelle().emplace_back(std::string(name), fabrik);
}

void RegistriereDachKlassen() {
  RegistriereDachKlasse("TGesamtDachObj", erzeuge<TGesamtDachObj>);
  RegistriereDachKlasse("TDachObj", erzeuge<TDachObj>);
  RegistriereDachKlasse("TSperrFlaecheObj", erzeuge<TSperrFlaecheObj>);
  RegistriereDachKlasse("TFeldObj", erzeuge<TFeldObj>);
  RegistriereDachKlasse("TFeldItemObj", erzeuge<TFeldItemObj>);
  RegistriereDachKlasse("TMindestabstandObj", erzeuge<TMindestabstandObj>);
  RegistriereDachKlasse("TUrObj", erzeuge<TUrObj>);
  RegistriereDachKlasse("TAbstractDach", erzeuge<TAbstractDach>);
}

void RichteDachlayoutEin() {
  RegistriereDachKlassen();
  SetzeMassstabTeilung(0.2);
}

std::unique_ptr<TUrObj> ErzeugeDachObjekt(std::string_view name, TUrObj* owner) {
  for (const auto& [n, f] : tabelle())
    if (GleichOhneGross(n, name)) return f(owner);
  return nullptr;
}
