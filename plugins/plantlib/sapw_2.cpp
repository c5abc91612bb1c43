// The process-heat system with the boiler in series: its store's
// connections, the boiler's part of the step, the split of the process
// heat and the boiler's place in the scheme.
#include "plugins/plantlib/sapw_2.h"

#include <cstddef>

#include "plugins/basis/energiebilanz.h"
#include "plugins/storagelib/orvatdaten.h"

namespace {

// The boiler right of the store, below its top outlet [px].
constexpr int32_t KesselAbstand = 40, KesselUnterLeitung = 20;
constexpr int32_t Bein = 10;  // the pipes turn this far left of the boiler [px]

}  // namespace

OrvatKonfiguration TSAPW_2::speicherkonfiguration() const {
  OrvatKonfiguration k = TSAPW_1::speicherkonfiguration();
  k.Kreisflags[offsetof(OrvatKreise, mitNHo)] = 0;
  k.OhneSchichtleitung = 0;
  return k;
}

void TSAPW_2::ergaenzeKesselauslegung(TKesselAuslegung& k) const {
  k.Volumenstromregelung = 0;
  k.Volumenstrom = Lastauslegung().Spitzenmassenstrom;
}

double TSAPW_2::Lastvorlauf() const {
  const TSchrittsaetze& r = Schrittsaetze();
  return r.Kessel.Betriebstag != 0 ? r.Kessel.TVorlauf : Speicheroben();
}

void TSAPW_2::setzeKessel(TKesselSchritt& k) const {
  const TSchrittsaetze& r = Schrittsaetze();
  const double soll = r.Last.Nennvorlauf;
  const double oben = Speicheroben();
  k.TRuecklauf = oben;
  k.Anforderung = oben < soll ? 1 : 0;
  k.Solltemperatur = soll;
  k.Volumenstrom = r.Last.Massenstrom;
}

void TSAPW_2::fuelleKesselUndLast(TEnergiebilanz& w) {
  w[33] = Jahreswert(*kessel, "PE-WaErmeerzeuger");
  w[56] = Jahreswert(*kessel, "E-Kess");
  w[55] = Jahreswert(*pwaerme, "E-PW") - w[56];
}

// The store's top outlet over to the boiler's return, the boiler's flow up
// over the boiler to the load.
void TSAPW_2::zeichneKesselUndLast(const TSchemarohre& rohr, const TKatalogAnschluesse& s, int32_t rechts) {
  const Speicheranschlusspaar& ent = s.Orte.Entladung;
  const TPunkt oben = ent.Vorhanden ? s.mitte(ent.Oben) : TPunkt{rechts, s.Speicher.Y};
  const TPunkt k{rechts + KesselAbstand, oben.Y + KesselUnterLeitung};
  TPunkt a;
  ZeichneKomponenteAn(kessel, k, a);
  const int32_t leitung = k.Y - Bein, bein = k.X - Bein;
  if (kessel != nullptr && ent.Vorhanden) {
    rohr.ueber(oben, {k.X, k.Y + KesselRuecklauf}, rechts + (KesselAbstand - Bein) / 2);
    rohr({k.X, k.Y + KesselVorlauf}, {bein, k.Y + KesselVorlauf});
    rohr({bein, k.Y + KesselVorlauf}, {bein, leitung});
  }
  zeichneLast(rohr, s, {k.X + KesselBreite + LastAbstand, leitung}, {bein, leitung});
}
