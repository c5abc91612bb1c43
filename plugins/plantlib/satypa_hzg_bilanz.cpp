// The energy balance of the type-A system with space heating after a run:
// the 69-value record of exchange id 7.
#include <cstring>
#include <string>

#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa_hzg.h"

namespace {

// The short name of a result of the tank with that detail key ("S" the
// store's, "P" the buffer's).
std::string mitDetail(const char* kurzname, const char* detail) { return KomponentenBezeichnung(kurzname, detail, 0); }

}  // namespace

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
