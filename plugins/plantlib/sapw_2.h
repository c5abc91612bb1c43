// sapw_2.h: the process-heat system with buffer store and the boiler in
// series behind it ("A14").
//
// The collector field charges the catalogue buffer store as in TSAPW_1;
// the process draws from the store's top through the boiler, which lifts
// the flow to the process's supply temperature whenever the store is too
// cold. The store has no auxiliary heating of its own.
#pragma once

#include "plugins/plantlib/sapw_1.h"

class TSAPW_2 : public TSAPW_1 {
 protected:
  const char* Klassenname() const override { return "TSAPW_2"; }
  int32_t Klassenzeile() const override { return 23; }
  const char* Schemacode() const override { return "A14"; }
  // The collector loop and the through-flow only, the layers conducting.
  OrvatKonfiguration speicherkonfiguration() const override;
  // The process flow passes the boiler: it sets no flow of its own.
  void ergaenzeKesselauslegung(TKesselAuslegung& k) const override;
  // The boiler's previous outlet while its time programme released it in
  // the previous step, else the store's top outlet.
  double Lastvorlauf() const override;
  void setzeNachheizung(OrvatSpeicherdaten&) const override {}
  // The whole process flow from the store's top outlet, heated to the
  // load's supply while the store is colder.
  void setzeKessel(TKesselSchritt& k) const override;
  // Elements 34, 56 and 57: the process heat split into the store's part
  // and the boiler's.
  void fuelleKesselUndLast(TEnergiebilanz& w) override;
  int32_t Schemabreite() const override { return 540; }
  // The boiler on the supply line between the store's top outlet and the
  // load.
  void zeichneKesselUndLast(const TSchemarohre& rohr, const TKatalogAnschluesse& s, int32_t rechts) override;
};
