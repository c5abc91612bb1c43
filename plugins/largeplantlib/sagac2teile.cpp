// The firm system GAC2's filter, scheme code, store connections and the
// boiler's control.
#include "plugins/largeplantlib/sagac2teile.h"

#include <algorithm>

#include "plugins/storagelib/speicher03daten.h"

namespace {

// What the system data block's option text holds [characters].
constexpr size_t FilterLaenge = 100;

// The store's circuits in the order of its connection record.
constexpr size_t KreisKollektor = 0, KreisWarmwasser = 2;

}  // namespace

std::string GAC2FilterMitAnhang(const std::string& filter) {
  return (filter + GAC2Filteranhang).substr(0, FilterLaenge);
}

std::string SAGAC2Typkennung(bool heizung) { return heizung ? "Farnhold Typ 2 Hzg" : "Farnhold Typ 2"; }

Speicheranschlusssatz SAGAC2Speicherkonfiguration(bool heizung) {
  Speicheranschlusssatz k{};
  k.Kreisflags[KreisKollektor] = 1;
  k.Kreisflags[KreisWarmwasser] = 1;
  k.Anschlusskorrektur[KorrekturBeladung] = 1;
  k.Anschlusskorrektur[KorrekturWW] = 1;
  k.Anschlusskorrektur[KorrekturHzg] = 1;
  k.nachKollektorflaeche = 1;
  k.mitMitteneintritt = heizung ? 1 : 0;
  k.Detail = "P";
  return k;
}

void SetzeSAGAC2Kessel(TKesselSchritt& k, const Heizkreisschnittstelle& h, const TWWBereitungSchritt& b,
                       const TSpeicher03Schritt& s, double heizbedarf) {
  const bool laden = b.LadungEin != 0;
  double soll = std::max(h.VorlaufSollHT, h.VorlaufSollNT);
  if (laden) soll = std::max(soll, b.SollTempUebernahme + GAC2Bereiterzuschlag);
  const double strom = s.mHzg + s.mWW;
  const double eintritt = strom > 0.0 ? (s.mHzg * s.THzgVorlauf + s.mWW * s.TWWVorlauf) / strom : 0.0;
  k.Volumenstrom = strom;
  k.TRuecklauf = eintritt;
  if ((strom > 0.0 && eintritt < soll) || (laden && soll > s.TNHEin)) {
    k.Anforderung = 1;
    k.Solltemperatur = soll + GAC2Kesselzuschlag;
  } else {
    k.Solltemperatur = 0.0;
  }
  k.Heiztag = heizbedarf > 0.0 ? 1 : 0;
}
