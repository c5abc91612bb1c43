// The energy balance of the type-B system with space heating after a run:
// the 69-value record (exchange id 7), the arrows of its energy-flow schema
// and the balance check over its three stores.
#include <cstring>
#include <string>

#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypb_hzg.h"

void TSAtypB_Hzg::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten != nullptr) fuelleEnergiebilanz(static_cast<double*>(daten));
}

// The field's heat to the solar store goes to index 13, to the buffer to
// 17; the standby store's losses and element to 7 and 12, the solar store's
// losses to 14, the buffer's to 18.
void TSAtypB_Hzg::fuelleEnergiebilanz(double* ziel) {
  TEnergiebilanz w{};
  const auto rolle = [](size_t platz) { return SATypBHzgPlaetze[platz].Klassengruppe; };
  const auto mitDetail = [](TAbstractKomp* k, const char* kurzname) {
    return k != nullptr ? NameMitDetail(*k, kurzname) : std::string(kurzname);
  };
  FuelleKollektorbilanz(m_kollektorfeld, w);
  w[13] = JahreswertVon(m_kollektorfeld, rolle(BHzgPlatzKollektorfeld), "E-KK WW");
  w[17] = JahreswertVon(m_kollektorfeld, rolle(BHzgPlatzKollektorfeld), "E-KK Hzg");
  w[3] = w[13] + w[17] + w[5] + w[4];
  w[7] = JahreswertVon(m_bereitschaftsspeicher, rolle(BHzgPlatzBereitschaftsspeicher), "WV-SP");
  w[12] = JahreswertVon(m_bereitschaftsspeicher, rolle(BHzgPlatzBereitschaftsspeicher), "E-el HS");
  w[14] = JahreswertVon(m_solarspeicher, rolle(BHzgPlatzSolarspeicher), mitDetail(m_solarspeicher, "WV-SP"));
  w[18] = JahreswertVon(m_puffer, rolle(BHzgPlatzPuffer), mitDetail(m_puffer, "WV-SP"));
  w[9] = JahreswertVon(m_kessel, rolle(BHzgPlatzKessel), "PE-WaErmeerzeuger");
  w[8] = JahreswertVon(m_verbraucher, rolle(BHzgPlatzVerbraucher), "E-Zirk");
  w[11] = JahreswertVon(m_verbraucher, rolle(BHzgPlatzVerbraucher), "E-TWW");
  w[21] = JahreswertVon(m_heizkreis, rolle(BHzgPlatzHeizkreis), "E-HK HT");
  w[22] = JahreswertVon(m_heizkreis, rolle(BHzgPlatzHeizkreis), "E-HK NT");
  w[10] = m_ergrecs[ErgKesselWW]->Jahr;
  w[20] = m_ergrecs[ErgKesselHzg]->Jahr;
  w[19] = m_ergrecs[ErgSolarHzg]->Jahr;
  w[15] = m_ergrecs[ErgSolarWW]->Jahr;
  std::memcpy(ziel, w.data(), sizeof w);
}

void TSAtypB_Hzg::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  FuelleHeizungsschema(*this, schema, info);
}

// Everything that crossed the system's border: in came the collector
// loop's heat, the boiler's and the electric element's, less what the three
// stores kept; out went the hot water, the circulation, the heating
// circuits' heat and the stores' losses.
void TSAtypB_Hzg::bilanzpruefen(void* daten) {
  if (daten == nullptr) return;
  Bilanzpruefsatz& satz = *static_cast<Bilanzpruefsatz*>(daten);
  satz = Bilanzpruefsatz{};
  TKomponentenpuffer puffer;
  int32_t anzahl = 0;
  kopiereErgebnisse(puffer, anzahl);
  SchreibeBilanzpruefnamen(*this, satz);
  const std::function<double(const std::string&)> wert = [&](const std::string& kurzname) {
    return JahreswertImPuffer(puffer, anzahl, kurzname);
  };

  satz.Einstrahlung = wert("G Bezug, Versch.");
  satz.Kollektorkreiswaerme = wert("E-KK");
  satz.Kollektornutzungsgrad = wert("Nutz Koll");
  PruefeSpeicherbilanz(satz, wert, m_brennstoff);
  satz.Solarwaerme = wert("E Solar WW") + wert("E Solar Hzg");
  satz.Heizwaermebedarf = wert("E-Heiz");
  satz.Heizkreisenergie = wert("E-HK HT") + wert("E-HK NT");
  for (auto [i, speicher] : {std::pair{size_t{1}, m_solarspeicher}, std::pair{size_t{2}, m_puffer}}) {
    if (speicher == nullptr) continue;
    satz.Speicherverluste[i] = wert(NameMitDetail(*speicher, "WV-SP"));
    satz.Inhaltsaenderung[i] = wert(NameMitDetail(*speicher, "E-SP Inhalt"));
  }
  SchliesseSpeicherbilanz(satz);
  satz.Deckungsanteil = wert("Deckung Ges.");
}
