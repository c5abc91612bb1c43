// dachumgebung.h: a whole roof with its defaults for the roof-layout tests,
// the classes registered, messages recorded, beeps counted, and a view of
// 1000 pixels per metre on every object, so that the placement rules,
// which compare in pixels, resolve a millimetre.
#pragma once

#include <memory>

#include "foundation/kern/meldungen.h"
#include "foundation/ui/signalton.h"
#include "plugins/collectorlib/dach/belegungsfeld.h"
#include "plugins/collectorlib/dach/dachflaeche.h"
#include "plugins/collectorlib/dach/dachklassen.h"
#include "plugins/collectorlib/dach/feldmodul.h"
#include "plugins/collectorlib/dach/gesamtdach.h"
#include "plugins/collectorlib/dach/mindestabstand.h"

class TZaehlerTon : public TSignalton {
public:
  void Piep() override { ++Anzahl; }
  int Anzahl = 0;
};

struct DachUmgebung {
  DachUmgebung() {
    RegistriereDachKlassen();
    m_vorher = SetzeMeldungsAusgabe(&meldungen);
    SetzeDachSignalton(&ton);
    gesamt.InitDaten();
    gesamt.SetzeVorgaben();
    SetzeAnsichten();
  }
  ~DachUmgebung() {
    SetzeDachSignalton(nullptr);
    SetzeMeldungsAusgabe(m_vorher);
  }

  TDachObj& dach() { return *gesamt.DachObj(); }
  TFeldObj& feld(size_t i = 0) { return dynamic_cast<TFeldObj&>(*dach().Kinder().at(i).Objekt); }

  // Sets the test view on every drawable object of the tree.
  void SetzeAnsichten() { setze(gesamt); }

  // Appends a new object of the class to the parent as an owner does, at the
  // position with the size, and sets the view.
  template <typename T>
  T& FuegeHinzu(TUrObj& eltern, TDPunkt position, double breite, double hoehe) {
    auto neu = std::make_unique<T>(&eltern);
    neu->InitDaten();
    neu->SetzeVorgaben();
    neu->SetzeGroesse(breite, hoehe);
    neu->Position = position;
    auto* p = dynamic_cast<TPaintable*>(&eltern);
    if (p)
      neu->SetzeElternPosition(p->ElternPosition.X + p->Position.X, p->ElternPosition.Y + p->Position.Y);
    T& objekt = *neu;
    eltern.FuegeKindHinzu(std::move(neu));
    setze(objekt);
    return objekt;
  }

  TGesamtDachObj gesamt{nullptr};
  TAufzeichnendeMeldungen meldungen;
  TZaehlerTon ton;

private:
  static void setze(TUrObj& objekt) {
    if (auto* p = dynamic_cast<TPaintable*>(&objekt)) {
      p->Ansicht.Massstab = 1000;
      p->Ansicht.UrsprungX = 0;
      p->Ansicht.UrsprungY = 20000;
    }
    for (const auto& kind : objekt.Kinder()) setze(*kind.Objekt);
  }

  TMeldungsAusgabe* m_vorher = nullptr;
};
