/*
 * Builds the root of a roof layout and gives typed access to its children. SetzeVorgaben creates a
 * roof area and then a minimum-distance object, each initialised before its defaults are set and
 * then handed to the child list. The getters and setters find a child by its class, not by a fixed
 * index.
 */
#include "plugins/collectorlib/dach/gesamtdach.h"

#include <memory>

#include "plugins/collectorlib/dach/dachflaeche.h"
#include "plugins/collectorlib/dach/mindestabstand.h"

namespace {

template <typename T>
T* ersterVon(const std::vector<TDachKind>& kinder) {
  for (const auto& kind : kinder)
    if (auto* t = dynamic_cast<T*>(kind.Objekt.get())) return t;
  return nullptr;
}

template <typename T>
void ersetzeLetztenVon(TUrObj& eltern, std::unique_ptr<T> neu) {
  const auto& kinder = eltern.Kinder();
  // The test comes before the decrement, so the index runs from size - 1 down to 0 and an empty
  // list skips the loop. Without a match, neu is destroyed along with the parameter.
  for (size_t i = kinder.size(); i-- > 0;) {
    if (dynamic_cast<T*>(kinder[i].Objekt.get())) {
      eltern.ErsetzeKind(i, std::move(neu));
      return;
    }
  }
}

}  // namespace

TGesamtDachObj::TGesamtDachObj(TUrObj* owner) : TUrObj(owner) {}

void TGesamtDachObj::InitDaten() {
  TUrObj::InitDaten();
  BindeDaten(&Daten, sizeof Daten);
}

void TGesamtDachObj::SetzeVorgaben() {
  Daten.Name = "Neues Dach";
  if (VorgabenHandler) VorgabenHandler(this);
  auto dach = std::make_unique<TDachObj>(this);
  dach->VorgabenHandler = VorgabenHandler;
  dach->InitDaten();
  dach->SetzeVorgaben();
  FuegeKindHinzu(std::move(dach));
  auto abstand = std::make_unique<TMindestabstandObj>(this);
  abstand->InitDaten();
  abstand->SetzeVorgaben();
  FuegeKindHinzu(std::move(abstand));
}

// The module types are neither children nor part of the stored block, so they are cleared
// separately.
void TGesamtDachObj::Leeren() {
  TUrObj::Leeren();
  Modultypen.clear();
}

TDachObj* TGesamtDachObj::DachObj() const { return ersterVon<TDachObj>(Kinder()); }

TMindestabstandObj* TGesamtDachObj::MindestabstandObj() const { return ersterVon<TMindestabstandObj>(Kinder()); }

void TGesamtDachObj::SetzeDachObj(std::unique_ptr<TDachObj> dach) { ersetzeLetztenVon(*this, std::move(dach)); }

void TGesamtDachObj::SetzeMindestabstandObj(std::unique_ptr<TMindestabstandObj> abstand) {
  ersetzeLetztenVon(*this, std::move(abstand));
}
