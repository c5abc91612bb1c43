// The energy balance of the type-A system with space heating after a run:
// the 69-value record (exchange id 7), the arrows of its energy-flow schema
// and the balance check of what crossed the system's border.
#include <cstring>
#include <string>

#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa_hzg.h"

namespace {

// The short name of a result of the tank with that detail key ("S" the
// store's, "P" the buffer's).
std::string mitDetail(const char* kurzname, const char* detail) { return KomponentenBezeichnung(kurzname, detail, 0); }

}  // namespace

void TSAtypA_Hzg::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten != nullptr) fuelleEnergiebilanz(static_cast<double*>(daten));
}

void TSAtypA_Hzg::fuelleEnergiebilanz(double* ziel) {
  TEnergiebilanz w{};
  FuelleKollektorbilanz(m_kollektorfeld, w);
  const auto rolle = [](size_t platz) { return SATypAHzgPlaetze[platz].Klassengruppe; };
  w[6] = JahreswertVon(m_kollektorfeld, rolle(HzgPlatzKollektorfeld), "E-KK WW");
  w[17] = JahreswertVon(m_kollektorfeld, rolle(HzgPlatzKollektorfeld), "E-KK Hzg");
  w[3] = w[6] + w[17] + w[5] + w[4];
  w[7] = JahreswertVon(m_speicher, rolle(HzgPlatzSpeicher), "WV-SP");
  w[12] = JahreswertVon(m_speicher, rolle(HzgPlatzSpeicher), "E-el HS");
  w[18] = JahreswertVon(m_puffer, rolle(HzgPlatzPuffer), mitDetail("WV-SP", "P"));
  w[9] = JahreswertVon(m_kessel, rolle(HzgPlatzKessel), "PE-WaErmeerzeuger");
  w[8] = JahreswertVon(m_verbraucher, rolle(HzgPlatzVerbraucher), "E-Zirk");
  w[11] = JahreswertVon(m_verbraucher, rolle(HzgPlatzVerbraucher), "E-TWW");
  w[21] = JahreswertVon(m_heizkreis, rolle(HzgPlatzHeizkreis), "E-HK HT");
  w[22] = JahreswertVon(m_heizkreis, rolle(HzgPlatzHeizkreis), "E-HK NT");
  w[10] = m_ergrecs[ErgKesselWW]->Jahr;
  w[20] = m_ergrecs[ErgKesselHzg]->Jahr;
  w[19] = m_ergrecs[ErgSolarHzg]->Jahr;
  std::memcpy(ziel, w.data(), sizeof w);
}

void TSAtypA_Hzg::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  FuelleHeizungsschema(*this, schema, info);
}

// Everything that crossed the system's border: in came the collector
// loop's heat, the boiler's and the electric element's, less what the two
// tanks kept; out went the hot water, the circulation, the heating
// circuits' heat and the tanks' losses.
void TSAtypA_Hzg::bilanzpruefen(void* daten) {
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
  satz.Solarwaerme = wert("E Solar WW") + wert("E Solar Hzg");
  satz.Kesselwaerme = wert("E-Kess");
  satz.Heizstabenergie = wert("E-el HS");
  satz.PrimaerenergieErzeuger = wert("PE-WaErmeerzeuger");
  satz.Brennstoffverbrauch = wert(m_brennstoff.VerbrauchKurz.str());
  satz.Brennstoffeinsparung = wert(m_brennstoff.EinsparungKurz.str());
  satz.WWVorwaermung = wert("E-WW Vorg.");
  satz.Heizwaermebedarf = wert("E-Heiz");
  satz.WWEnergie = wert("E-TWW");
  satz.Heizkreisenergie = wert("E-HK HT") + wert("E-HK NT");
  satz.Zirkulation = wert("E-Zirk");
  const char* details[] = {nullptr, "S", "P"};
  for (size_t i = 0; i < 3; ++i) {
    const auto name = [&](const char* kurzname) { return details[i] ? mitDetail(kurzname, details[i]) : kurzname; };
    satz.Speicherverluste[i] = wert(name("WV-SP"));
    satz.Inhaltsaenderung[i] = wert(name("E-SP Inhalt"));
    satz.Gesamtverluste += satz.Speicherverluste[i];
  }
  const double inhalt = satz.Inhaltsaenderung[0] + satz.Inhaltsaenderung[1] + satz.Inhaltsaenderung[2];
  satz.EnergieEin = satz.Kollektorkreiswaerme + satz.Kesselwaerme + satz.Heizstabenergie - inhalt;
  satz.EnergieAus = satz.WWEnergie + satz.Zirkulation + satz.Heizkreisenergie + satz.Gesamtverluste;
  satz.Differenz = satz.EnergieEin - satz.EnergieAus;
  satz.RelativeDifferenz = satz.EnergieEin != 0.0 ? satz.Differenz / satz.EnergieEin : 0.0;
  satz.Kollektornutzungsgrad = wert("Nutz Koll");
  satz.Systemnutzungsgrad = wert("Nutzungsgrad");
  satz.Deckungsanteil = wert("Deckung Ges.");
}
