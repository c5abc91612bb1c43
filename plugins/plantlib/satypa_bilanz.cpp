// The energy balance of the type-A system after a run: the 69-value record
// (exchange id 7), the arrows of its energy-flow schema and the balance
// check of what went into the store against what came out.
#include "plugins/plantlib/satypa.h"

#include <cstring>
#include <iterator>
#include <functional>
#include <string>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"

// Gathers the year's energy sums from the components by their short names and uses them in two
// ways. The record puts them at fixed slots, and the schema fetches that record back through the
// data exchange to size its arrows. The check looks the values up by name, fills a Bilanzpruefsatz
// and closes it in SchliesseSpeicherbilanz, which forms the totals and the difference. Systems
// with heating add their own stores and circuits before closing.
void TSAtypA::fuelleEnergiebilanz(double* ziel) {
  TEnergiebilanz w{};
  FuelleKollektorbilanz(m_kollektorfeld, w);
  // Set after FuelleKollektorbilanz, so this value stands whatever that call left in the slot; the
  // sum in the next line needs slots 4 to 6 complete.
  w[6] = JahreswertVon(m_kollektorfeld, SATypAPlaetze[PlatzKollektorfeld].Klassengruppe, "E-KK");
  w[3] = w[6] + w[5] + w[4];
  const char* speicher = SATypAPlaetze[PlatzSpeicher].Klassengruppe;
  w[7] = JahreswertVon(m_speicher, speicher, "WV-SP");
  w[12] = JahreswertVon(m_speicher, speicher, "E-el HS");
  const char* kessel = SATypAPlaetze[PlatzKessel].Klassengruppe;
  w[9] = JahreswertVon(m_kessel, kessel, "PE-WaErmeerzeuger");
  w[10] = JahreswertVon(m_kessel, kessel, "E-Kess");
  const char* verbraucher = SATypAPlaetze[PlatzVerbraucher].Klassengruppe;
  w[8] = JahreswertVon(m_verbraucher, verbraucher, "E-Zirk");
  w[11] = JahreswertVon(m_verbraucher, verbraucher, "E-TWW");
  // Copies the whole record, so `ziel` must have room for all its values; slots nobody filled
  // arrive as 0.
  std::memcpy(ziel, w.data(), sizeof w);
}

void TSAtypA::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  FuelleWarmwasserSchema(*this, schema, info);
}

void FuelleWarmwasserSchema(TAbstractKomp& anlage, pugi::xml_node& schema, const TMainInfo& info) {
  TEnergiebilanz werte{};
  // Asking through the exchange id instead of a member lets any system that answers it use this
  // function.
  anlage.geturkompdata(DatenIdEnergiebilanz, werte.data());
  FuelleEnergieSchema(schema, werte, [&info](pugi::xml_node pfeil, int id, const TEnergiebilanz& w) {
    PfeilregelWarmwasser(pfeil, id, w, info);
  });
}

// What went into the store (solar and boiler heat, the electric element,
// less what it keeps) against what left it (hot water, circulation,
// losses).
void TSAtypA::bilanzpruefen(void* daten) {
  PruefeAnlagenbilanz(*this, daten, [this](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung = wert("G Bezug, Versch.");
    satz.Kollektorkreiswaerme = wert("E-KK");
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    PruefeSpeicherbilanz(satz, wert, m_brennstoff);
  });
}

void PruefeSpeicherbilanz(Bilanzpruefsatz& satz, const std::function<double(const std::string&)>& wert,
                          const TBrennstoffRecord& brennstoff) {
  // Kollektorkreiswaerme must already be set by the caller; it is also the solar share of the
  // energy going in.
  satz.Solarwaerme = satz.Kollektorkreiswaerme;
  satz.Kesselwaerme = wert("E-Kess");
  satz.Heizstabenergie = wert("E-el HS");
  satz.PrimaerenergieErzeuger = wert("PE-WaErmeerzeuger");
  // The fuel record supplies the short names, so the lookup follows the fuel chosen for the run.
  satz.Brennstoffverbrauch = wert(brennstoff.VerbrauchKurz.str());
  satz.Brennstoffeinsparung = wert(brennstoff.EinsparungKurz.str());
  satz.WWVorwaermung = wert("E-WW Vorg.");
  satz.WWEnergie = wert("E-TWW");
  satz.Zirkulation = wert("E-Zirk");
  satz.Speicherverluste[0] = wert("WV-SP");
  satz.Inhaltsaenderung[0] = wert("E-SP Inhalt");
  satz.Systemnutzungsgrad = wert("Nutzungsgrad");
  satz.Deckungsanteil = wert("Deckung WW");
  SchliesseSpeicherbilanz(satz);
}

void SchliesseSpeicherbilanz(Bilanzpruefsatz& satz) {
  // Starting from zero lets a record be closed again after more stores were added, without
  // counting losses twice.
  satz.Gesamtverluste = 0.0;
  double inhalt = 0.0;
  for (size_t i = 0; i < std::size(satz.Speicherverluste); ++i) {
    satz.Gesamtverluste += satz.Speicherverluste[i];
    inhalt += satz.Inhaltsaenderung[i];
  }
  // Heat still stored at the end never left, so it is taken off the input. With 3000 solar, 1000
  // boiler and 50 more content, 3950 went in; 3900 out leaves 50, about 1.3 %.
  satz.EnergieEin = satz.Kollektorkreiswaerme + satz.Kesselwaerme + satz.Heizstabenergie - inhalt;
  satz.EnergieAus = satz.WWEnergie + satz.Zirkulation + satz.Heizkreisenergie + satz.Gesamtverluste;
  satz.Differenz = satz.EnergieEin - satz.EnergieAus;
  // With no energy in, the relative value is 0 even if Differenz is not.
  satz.RelativeDifferenz = satz.EnergieEin != 0.0 ? satz.Differenz / satz.EnergieEin : 0.0;
}

void SchliesseHeizspeicherbilanz(Bilanzpruefsatz& satz, const TBilanzwert& wert) {
  satz.Heizwaermebedarf = wert("E-Heiz");
  // Only this circuit heat enters the balance; Heizwaermebedarf is recorded beside it.
  satz.Heizkreisenergie = wert("E-HK HT") + wert("E-HK NT");
  // Slots 1 and 2 belong to the stores with keys S and P; slot 0 keeps what the caller put there.
  for (auto [i, detail] : {std::pair{size_t{1}, "S"}, std::pair{size_t{2}, "P"}}) {
    satz.Speicherverluste[i] = wert(KomponentenBezeichnung("WV-SP", detail, 0));
    satz.Inhaltsaenderung[i] = wert(KomponentenBezeichnung("E-SP Inhalt", detail, 0));
  }
  SchliesseSpeicherbilanz(satz);
  // Takes the place of the hot-water fraction that PruefeSpeicherbilanz writes to the same field.
  satz.Deckungsanteil = wert("Deckung Ges.");
}

std::string NameMitDetail(TAbstractKomp& komponente, const std::string& kurzname) {
  std::string schluessel;
  komponente.getDetailschluessel(schluessel);
  return KomponentenBezeichnung(kurzname, schluessel, komponente.getDetailindex());
}
