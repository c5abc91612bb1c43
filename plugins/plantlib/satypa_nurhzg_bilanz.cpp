// The energy balance of the solar system for space-heating support after a
// run: the 69-value record (exchange id 7), the arrows of its energy-flow
// schema and the balance check of what crossed the system's border.
#include <cstring>

#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypa_nurhzg.h"

void TSAtypA_Nur_Hzg::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten != nullptr) fuelleEnergiebilanz(static_cast<double*>(daten));
}

// The field's heat goes to the buffer alone, so it fills the buffer's
// entry; the entries of hot water and circulation stay 0.
void TSAtypA_Nur_Hzg::fuelleEnergiebilanz(double* ziel) {
  TEnergiebilanz w{};
  const auto rolle = [](size_t platz) { return SATypANurHzgPlaetze[platz].Klassengruppe; };
  FuelleKollektorbilanz(m_kollektorfeld, w);
  w[17] = JahreswertVon(m_kollektorfeld, rolle(NurHzgPlatzKollektorfeld), "E-KK");
  w[3] = w[6] + w[17] + w[5] + w[4];
  w[9] = JahreswertVon(m_kessel, rolle(NurHzgPlatzKessel), "PE-WaErmeerzeuger");
  w[18] = JahreswertVon(m_puffer, rolle(NurHzgPlatzPuffer), KomponentenBezeichnung("WV-SP", "P", 0));
  w[19] = m_ergrecs[ErgSolarHzg]->Jahr;
  w[20] = m_ergrecs[ErgZusatz]->Jahr;
  w[21] = JahreswertVon(m_heizkreis, rolle(NurHzgPlatzHeizkreis), "E-HK HT");
  w[22] = JahreswertVon(m_heizkreis, rolle(NurHzgPlatzHeizkreis), "E-HK NT");
  std::memcpy(ziel, w.data(), sizeof w);
}

void TSAtypA_Nur_Hzg::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  FuelleHeizungsschema(*this, schema, info);
}

void TSAtypA_Nur_Hzg::bilanzpruefen(void* daten) { PruefeHeizungsbilanz(*this, m_brennstoff, daten); }
