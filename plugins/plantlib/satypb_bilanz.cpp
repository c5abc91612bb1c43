// The energy balance of the two-store systems after a run: the 69-value
// record (exchange id 7), the arrows of their energy-flow schema and the
// balance check over both stores; then the collector field's part of them.
#include <cstring>
#include <string>

#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/satypb.h"

void TSAtypBBasis::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten != nullptr) fuelleEnergiebilanz(static_cast<double*>(daten));
}

// The collector side fills indices 0 to 6, 13 and 68; the stores, the
// boiler and the consumer follow, with the solar store's losses at 14 and
// the solar heat to hot water at 15.
void TSAtypBBasis::fuelleEnergiebilanz(double* ziel) {
  TEnergiebilanz w{};
  fuelleKollektorbilanz(w);
  w[3] = w[13] + w[5] + w[4];
  const char* speicher = SATypBPlaetze[BPlatzBereitschaftsspeicher].Klassengruppe;
  w[7] = JahreswertVon(m_bereitschaftsspeicher, speicher, "WV-SP");
  w[12] = JahreswertVon(m_bereitschaftsspeicher, speicher, "E-el HS");
  TAbstractKomp* solar = m_solarspeicher;
  w[14] = JahreswertVon(solar, speicher, solar != nullptr ? NameMitDetail(*solar, "WV-SP") : "WV-SP");
  const char* kessel = SATypBPlaetze[BPlatzKessel].Klassengruppe;
  w[9] = JahreswertVon(m_kessel, kessel, "PE-WaErmeerzeuger");
  w[10] = JahreswertVon(m_kessel, kessel, "E-Kess");
  const char* verbraucher = SATypBPlaetze[BPlatzVerbraucher].Klassengruppe;
  w[8] = JahreswertVon(m_verbraucher, verbraucher, "E-Zirk");
  w[11] = JahreswertVon(m_verbraucher, verbraucher, "E-TWW");
  w[15] = m_ergrecs[ErgSolar]->Jahr;
  std::memcpy(ziel, w.data(), sizeof w);
}

void TSAtypBBasis::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  FuelleWarmwasserSchema(*this, schema, info);
}

// In: the collector loop's heat, the boiler's and the standby store's
// element, less what both stores kept; out: hot water, circulation and both
// stores' losses.
void TSAtypBBasis::bilanzpruefen(void* daten) {
  PruefeAnlagenbilanz(*this, daten, [this](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    pruefeKollektorbilanz(satz, wert);
    PruefeZweispeicherbilanz(satz, wert, m_solarspeicher, m_brennstoff);
  });
}

void PruefeZweispeicherbilanz(Bilanzpruefsatz& satz, const std::function<double(const std::string&)>& wert,
                              TAbstractKomp* solarspeicher, const TBrennstoffRecord& brennstoff) {
  PruefeSpeicherbilanz(satz, wert, brennstoff);
  satz.Solarwaerme = wert("E Solar WW");
  if (solarspeicher != nullptr) {
    satz.Speicherverluste[1] = wert(NameMitDetail(*solarspeicher, "WV-SP"));
    satz.Inhaltsaenderung[1] = wert(NameMitDetail(*solarspeicher, "E-SP Inhalt"));
  }
  SchliesseSpeicherbilanz(satz);
}

// The field's heat goes to index 13 (6 stays empty).
void TSAtypB::fuelleKollektorbilanz(TEnergiebilanz& w) {
  FuelleKollektorbilanz(m_kollektor, w);
  w[13] = JahreswertVon(m_kollektor, SATypBPlaetze[BPlatzKollektorfeld].Klassengruppe, "E-KK");
}

void TSAtypB::pruefeKollektorbilanz(Bilanzpruefsatz& satz, const std::function<double(const std::string&)>& wert) {
  satz.Einstrahlung = wert("G Bezug, Versch.");
  satz.Kollektorkreiswaerme = wert("E-KK");
  satz.Kollektornutzungsgrad = wert("Nutz Koll");
}
