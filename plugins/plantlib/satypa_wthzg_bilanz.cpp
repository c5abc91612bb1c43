// The energy balance of the type-A system with space heating through a heat
// exchanger after a run: the 69-value record of exchange id 7.
#include <cstring>

#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa_wthzg.h"

void TSAtypA_WTHzg::fuelleEnergiebilanz(double* ziel) {
  TEnergiebilanz w{};
  FuelleKollektorbilanz(m_kollektorfeld, w);
  const auto wert = [](TAbstractKomp* k, size_t platz, std::string_view kurzname) {
    return JahreswertVon(k, SATypAWTHzgPlaetze[platz].Klassengruppe, kurzname);
  };
  w[6] = wert(m_kollektorfeld, HzgPlatzKollektorfeld, "E-KK WW");
  w[17] = wert(m_kollektorfeld, HzgPlatzKollektorfeld, "E-KK Hzg");
  w[3] = w[6] + w[17] + w[5] + w[4];
  w[7] = wert(m_speicher, HzgPlatzSpeicher, "WV-SP");
  w[12] = wert(m_speicher, HzgPlatzSpeicher, "E-el HS");
  w[18] = wert(m_puffer, HzgPlatzPuffer, KomponentenBezeichnung("WV-SP", "P", 0));
  w[9] = wert(m_kessel, HzgPlatzKessel, "PE-WaErmeerzeuger");
  w[8] = wert(m_verbraucher, HzgPlatzVerbraucher, "E-Zirk");
  w[11] = wert(m_verbraucher, HzgPlatzVerbraucher, "E-TWW");
  w[21] = wert(m_heizkreis, HzgPlatzHeizkreis, "E-HK HT");
  w[22] = wert(m_heizkreis, HzgPlatzHeizkreis, "E-HK NT");
  w[10] = m_ergrecs[ErgKesselWW]->Jahr;
  w[20] = m_ergrecs[ErgKesselHzg]->Jahr;
  w[19] = m_ergrecs[ErgSolarHzg]->Jahr;
  std::memcpy(ziel, w.data(), sizeof w);
}
