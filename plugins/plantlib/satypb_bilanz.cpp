// The energy balance of the type-B system after a run: the 69-value record
// (exchange id 7), the arrows of its energy-flow schema and the balance
// check over both stores.
#include <cstring>
#include <string>

#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/satypb.h"

void TSAtypB::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten != nullptr) fuelleEnergiebilanz(static_cast<double*>(daten));
}

// The collector field's heat goes to index 13 here (6 stays empty); the
// solar store's losses and the solar heat to hot water follow the standby
// store's values.
void TSAtypB::fuelleEnergiebilanz(double* ziel) {
  TEnergiebilanz w{};
  FuelleKollektorbilanz(m_kollektorfeld, w);
  w[13] = JahreswertVon(m_kollektorfeld, SATypBPlaetze[BPlatzKollektorfeld].Klassengruppe, "E-KK");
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

void TSAtypB::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  FuelleEnergieSchema(schema, werte, [&info](pugi::xml_node pfeil, int id, const TEnergiebilanz& w) {
    PfeilregelWarmwasser(pfeil, id, w, info);
  });
}

// In: the collector loop's heat, the boiler's and the standby store's
// element, less what both stores kept; out: hot water, circulation and both
// stores' losses.
void TSAtypB::bilanzpruefen(void* daten) {
  if (daten == nullptr) return;
  Bilanzpruefsatz& satz = *static_cast<Bilanzpruefsatz*>(daten);
  satz = Bilanzpruefsatz{};
  TKomponentenpuffer puffer;
  int32_t anzahl = 0;
  kopiereErgebnisse(puffer, anzahl);
  SchreibeBilanzpruefnamen(*this, satz);
  const auto wert = [&](const std::string& kurzname) { return JahreswertImPuffer(puffer, anzahl, kurzname); };

  satz.Einstrahlung = wert("G Bezug, Versch.");
  satz.Kollektorkreiswaerme = wert("E-KK");
  satz.Kollektornutzungsgrad = wert("Nutz Koll");
  PruefeSpeicherbilanz(satz, wert, m_brennstoff);
  satz.Solarwaerme = wert("E Solar WW");
  if (m_solarspeicher != nullptr) {
    satz.Speicherverluste[1] = wert(NameMitDetail(*m_solarspeicher, "WV-SP"));
    satz.Inhaltsaenderung[1] = wert(NameMitDetail(*m_solarspeicher, "E-SP Inhalt"));
  }
  SchliesseSpeicherbilanz(satz);
}
