// The energy balance of the thermosiphon system after a run: the 69-value
// record (exchange id 7), the arrows of its energy-flow schema and the
// balance check of what went into the store against what came out.
#include <cstring>

#include "foundation/anlagen/anlagentypen.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypsiphon.h"

namespace {

// The indices of the heater in the energy balance: its fuel and its heat.
constexpr size_t BilanzHeizerBrennstoff = 33;
constexpr size_t BilanzHeizerWaerme = 34;
// The heater's picture in the energy-flow schema.
constexpr int GrafikHeizer = 9;

void verberge(pugi::xml_node element) {
  pugi::xml_attribute sichtbar = element.attribute("visible");
  if (!sichtbar) sichtbar = element.append_attribute("visible");
  sichtbar.set_value("0");
}

}  // namespace

void TSATypSiphon::fuelleEnergiebilanz(double* ziel) {
  TEnergiebilanz w{};
  FuelleKollektorbilanz(m_kollektorfeld, w);
  w[6] = JahreswertVon(m_kollektorfeld, SATypSiphonPlaetze[SiphonPlatzKollektorfeld].Klassengruppe, "E-KK");
  w[3] = w[6] + w[5] + w[4];
  const char* speicher = SATypSiphonPlaetze[SiphonPlatzSpeicher].Klassengruppe;
  w[7] = JahreswertVon(m_speicher, speicher, "WV-SP");
  w[12] = JahreswertVon(m_speicher, speicher, "E-el HS");
  // Only a system drawn with its heater, and holding one, shows the heater's flows.
  if (zeigtHeizer()) {
    const char* kessel = SATypSiphonPlaetze[SiphonPlatzKessel].Klassengruppe;
    w[BilanzHeizerBrennstoff] = JahreswertVon(m_kessel, kessel, "PE-WaErmeerzeuger");
    w[BilanzHeizerWaerme] = JahreswertVon(m_kessel, kessel, "E-Kess");
  }
  w[11] = JahreswertVon(m_verbraucher, SATypSiphonPlaetze[SiphonPlatzVerbraucher].Klassengruppe, "E-TWW") -
          w[BilanzHeizerWaerme];
  std::memcpy(ziel, w.data(), sizeof w);
}

bool TSATypSiphon::zeigtHeizer() const {
  return m_kessel != nullptr && AnlagentypNummer(Kennung.Typ.str()) == AnlagentypNummer("A7");
}

// Without heater ("A7.1", or an empty heater place) its picture and its two
// arrows go.
void TSATypSiphon::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  const bool ohneHeizer = !zeigtHeizer();
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  const auto pfeilregel = [&](pugi::xml_node pfeil, int id, const TEnergiebilanz& w) {
    PfeilregelWarmwasser(pfeil, id, w, info);
    if (ohneHeizer && (id == BilanzHeizerBrennstoff + 1 || id == BilanzHeizerWaerme + 1))
      verberge(pfeil);
  };
  const auto grafikregel = [ohneHeizer](pugi::xml_node grafik, int id) {
    if (ohneHeizer && id == GrafikHeizer) verberge(grafik);
  };
  FuelleEnergieSchema(schema, werte, pfeilregel, grafikregel);
}

// What went into the store (the loop's heat, the rod's, and the heater's,
// which ends in the same hot water, less what the store kept) against the
// hot water delivered and the store's losses.
void TSATypSiphon::bilanzpruefen(void* daten) {
  PruefeAnlagenbilanz(*this, daten, [this](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung = wert("G Bezug, Versch.");
    satz.Kollektorkreiswaerme = wert("E-KK");
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    PruefeSpeicherbilanz(satz, wert, m_brennstoff);
    satz.Solarwaerme = wert("E Solar WW");
  });
}
