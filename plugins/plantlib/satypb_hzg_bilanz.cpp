// The energy balance of the type-B system with space heating after a run:
// the 69-value record of exchange id 7.
#include <cstring>
#include <string>

#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypb_hzg.h"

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
