// The energy balance of the heating-rod systems after a run: the 69-value
// record (exchange id 7) and the arrows of the energy-flow schema.
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/saelektro.h"

namespace {

// The boiler's picture and its two arrows (fuel and heat) of the schema,
// which these systems without a boiler hide.
constexpr int GrafikKessel = 5;
constexpr int PfeilKesselBrennstoff = 10;
constexpr int PfeilKesselWaerme = 11;

}  // namespace

// The rod heats inside the store: its electricity is the store's, the hot
// water all comes from the store.
void TSAElektroBasis::fuelleEnergiebilanz(TEnergiebilanz& w) {
  m_seite.fuelleBilanz(w);
  const TPlatzregel* plaetze = Platzregeln().data();
  const char* speicher = plaetze[EPlatzSpeicher].Klassengruppe;
  w[7] = JahreswertVon(m_speicher, speicher, "WV-SP");
  w[12] = JahreswertVon(m_speicher, speicher, "E-el HS");
  const char* verbraucher = plaetze[EPlatzVerbraucher].Klassengruppe;
  w[8] = JahreswertVon(m_verbraucher, verbraucher, "E-Zirk");
  w[11] = JahreswertVon(m_verbraucher, verbraucher, "E-TWW");
}

void TSAElektroBasis::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  const auto pfeilregel = [&info](pugi::xml_node pfeil, int id, const TEnergiebilanz& w) {
    if (id == PfeilKesselBrennstoff || id == PfeilKesselWaerme)
      VerbergeSchemaelement(pfeil);
    else
      PfeilregelWarmwasser(pfeil, id, w, info);
  };
  const auto grafikregel = [](pugi::xml_node grafik, int id) {
    if (id == GrafikKessel) VerbergeSchemaelement(grafik);
  };
  FuelleEnergieSchema(schema, werte, pfeilregel, grafikregel);
}
