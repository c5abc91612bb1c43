// The energy balance of the once-through heater systems after a run: the
// 69-value record (exchange id 7) and the arrows of the energy-flow schema.
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/satypa_durchlauf.h"

// The heater's heat goes straight to the tap: the store's share of the hot
// water is what the heater did not add.
void TSAtypA_DurchlaufBasis::fuelleEnergiebilanz(TEnergiebilanz& w) {
  m_seite.fuelleBilanz(w);
  const TPlatzregel* plaetze = Platzregeln().data();
  w[7] = JahreswertVon(m_speicher, plaetze[DPlatzSpeicher].Klassengruppe, "WV-SP");
  const char* verbraucher = plaetze[DPlatzVerbraucher].Klassengruppe;
  w[8] = JahreswertVon(m_verbraucher, verbraucher, "E-Zirk");
  const char* kessel = plaetze[DPlatzKessel].Klassengruppe;
  w[33] = JahreswertVon(m_kessel, kessel, "PE-WaErmeerzeuger");
  w[34] = JahreswertVon(m_kessel, kessel, "E-Kess");
  w[11] = JahreswertVon(m_verbraucher, verbraucher, "E-TWW") - w[34];
}

void TSAtypA_DurchlaufBasis::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  FuelleWarmwasserSchema(*this, schema, info);
}
