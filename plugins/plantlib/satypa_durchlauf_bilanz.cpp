// The energy balance of the once-through heater systems after a run: the
// 69-value record (exchange id 7), the arrows of the energy-flow schema and
// the balance check at the system's border.
#include <cstring>
#include <string>

#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/satypa_durchlauf.h"

void TSAtypA_DurchlaufBasis::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten != nullptr) fuelleEnergiebilanz(static_cast<double*>(daten));
}

// The heater's heat goes straight to the tap: the store's share of the hot
// water is what the heater did not add.
void TSAtypA_DurchlaufBasis::fuelleEnergiebilanz(double* ziel) {
  TEnergiebilanz w{};
  m_seite.fuelleBilanz(w);
  const TPlatzregel* plaetze = Platzregeln().data();
  w[7] = JahreswertVon(m_speicher, plaetze[DPlatzSpeicher].Klassengruppe, "WV-SP");
  const char* verbraucher = plaetze[DPlatzVerbraucher].Klassengruppe;
  w[8] = JahreswertVon(m_verbraucher, verbraucher, "E-Zirk");
  const char* kessel = plaetze[DPlatzKessel].Klassengruppe;
  w[33] = JahreswertVon(m_kessel, kessel, "PE-WaErmeerzeuger");
  w[34] = JahreswertVon(m_kessel, kessel, "E-Kess");
  w[11] = JahreswertVon(m_verbraucher, verbraucher, "E-TWW") - w[34];
  std::memcpy(ziel, w.data(), sizeof w);
}

void TSAtypA_DurchlaufBasis::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  FuelleWarmwasserSchema(*this, schema, info);
}

void TSAtypA_DurchlaufBasis::bilanzpruefen(void* daten) {
  PruefeAnlagenbilanz(*this, daten, [this](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung = m_seite.Einstrahlung(wert);
    satz.Kollektorkreiswaerme = Kollektorwaerme(wert);
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    PruefeSpeicherbilanz(satz, wert, m_brennstoff);
  });
}
