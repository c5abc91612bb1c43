// The presentation of the hot-water, heating and pool system: its energy
// balance (exchange id 7), the arrows of its energy-flow schema and its
// scheme.
#include <cstring>
#include <typeinfo>

#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/heizungsschema.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/sasb_typahzg.h"

namespace {

constexpr TPunkt Schema{600, 420};  // [px]
// The store above the field's end, so that its solar connection meets the
// field's first pipe pair and the buffer beside it the second [px].
constexpr int32_t SpeicherHoehe = 230;

constexpr int PfeilHT = 22, PfeilNT = 23;

// The short name of a result of the component with that detail key.
std::string mitDetail(const char* kurzname, const char* detail) { return KomponentenBezeichnung(kurzname, detail, 0); }

const char* rolle(size_t platz) { return SASBTypAHzgPlaetze[platz].Klassengruppe; }

}  // namespace

void TSAsb_typAhzg::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  TEnergiebilanz w{};
  const char* feld = rolle(SBHPlatzKollektorfeld);
  FuellePoolbilanz(w, m_feld, m_pool, JahreswertVon(m_feld, feld, "E-KK->SB"));
  w[6] = JahreswertVon(m_feld, feld, "E-KK WW");
  w[17] = JahreswertVon(m_feld, feld, "E-KK Hzg");
  w[3] += w[6] + w[17];
  w[7] = JahreswertVon(m_speicher, rolle(SBHPlatzSpeicher), "WV-SP");
  w[12] = JahreswertVon(m_speicher, rolle(SBHPlatzSpeicher), "E-el HS");
  w[8] = JahreswertVon(m_verbraucher, rolle(SBHPlatzVerbraucher), "E-Zirk");
  w[11] = JahreswertVon(m_verbraucher, rolle(SBHPlatzVerbraucher), "E-TWW");
  w[9] = JahreswertVon(m_kessel, rolle(SBHPlatzKessel), "PE-WaErmeerzeuger");
  w[18] = JahreswertVon(m_puffer, rolle(SBHPlatzPuffer), mitDetail("WV-SP", "P"));
  w[21] = JahreswertVon(m_heizkreis, rolle(SBHPlatzHeizkreis), "E-HK HT");
  w[22] = JahreswertVon(m_heizkreis, rolle(SBHPlatzHeizkreis), "E-HK NT");
  w[41] = JahreswertVon(m_wt, rolle(SBHPlatzWaermetauscher), mitDetail("E-WT", "NH-SB"));
  w[10] = m_ergrecs[ErgKesselWW]->Jahr;
  w[19] = m_ergrecs[ErgSolarHzg]->Jahr;
  w[20] = m_ergrecs[ErgKesselHzg]->Jahr;
  if (daten != nullptr) std::memcpy(daten, w.data(), sizeof w);
}

// The hot-water systems' arrows and the pool's, then those of the two
// heating circuits: a circuit without heat hidden, the other centred.
void TSAsb_typAhzg::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  pugi::xml_node pfeilHT, pfeilNT;
  FuelleEnergieSchema(schema, werte, [&](pugi::xml_node pfeil, int id, const TEnergiebilanz& w) {
    PfeilregelWarmwasser(pfeil, id, w, info);
    PfeilregelPool(pfeil, id, w);
    if (id == PfeilHT) pfeilHT = pfeil;
    if (id == PfeilNT) pfeilNT = pfeil;
  });
  PfeilregelHeizkreise(pfeilHT, pfeilNT, werte);
}

// The type-A heating scheme (field, store, boiler, consumer, buffer and
// circuits) and the pool on the field's third band.
void TSAsb_typAhzg::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(Schema.X, Schema.Y);
  TStdSA::initpaint(ursprung, untenRechts, true);
  if (typeid(*this) != typeid(TSAsb_typAhzg)) return;
  THeizungsschema schema{m_feld, m_speicher, m_kessel, m_verbraucher, m_puffer, m_heizkreis};
  schema.ErsterKreis = m_parameter.Heizkreisflag1 != 0;
  schema.ZweiterKreis = m_parameter.Heizkreisflag2 != 0;
  schema.Speicherhoehe = SpeicherHoehe;
  const TPunkt feldende = ZeichneHeizungsschema(getBild(), ursprung, schema, ZeichneHeizungspufferrohre).Feldende;
  ZeichnePoolAmFeld(getBild(), ursprung, feldende, SchemaFeldAbstand + 2 * AnbindungBandHoehe, m_feld, m_pool, m_wt,
                    mitNachheizung());
}
