// The balance check of the process-heat systems.
#include "plugins/plantlib/prozesswaermeanlage.h"

#include <utility>

#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/satypa.h"

void PruefeProzesswaermebilanz(TAbstractKomp& anlage, void* daten, const TBrennstoffRecord* brennstoff) {
  PruefeAnlagenbilanz(anlage, daten, [&](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung = wert("G Bezug, Versch.");
    satz.Kollektorkreiswaerme = wert("E-KK");
    // The solar heat used is the system's own record of what the field gave.
    satz.Solarwaerme = wert("E-Solar");
    satz.Kesselwaerme = wert("E-Kess");
    if (brennstoff != nullptr) {
      satz.PrimaerenergieErzeuger = wert("PE-WaErmeerzeuger");
      satz.Brennstoffverbrauch = wert(brennstoff->VerbrauchKurz.str());
      satz.Brennstoffeinsparung = wert(brennstoff->EinsparungKurz.str());
    }
    satz.WWVorwaermung = wert("E-WW Vorg.");
    satz.WWEnergie = wert("E-TWW");
    for (auto [i, detail] : {std::pair{size_t{0}, ""}, std::pair{size_t{1}, "S"}, std::pair{size_t{2}, "P"}}) {
      satz.Speicherverluste[i] = wert(KomponentenBezeichnung("WV-SP", detail, 0));
      satz.Inhaltsaenderung[i] = wert(KomponentenBezeichnung("E-SP Inhalt", detail, 0));
    }
    SchliesseSpeicherbilanz(satz);
    // The process heat leaves the system like the hot water.
    satz.EnergieAus += wert("E-PW");
    satz.Differenz = satz.EnergieEin - satz.EnergieAus;
    satz.RelativeDifferenz = satz.EnergieEin != 0.0 ? satz.Differenz / satz.EnergieEin : 0.0;
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    satz.Systemnutzungsgrad = wert("Nutzungsgrad");
    satz.Deckungsanteil = wert("Deckung Ges.");
  });
}
