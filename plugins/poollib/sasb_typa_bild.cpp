// The presentation of the hot-water and pool system: its energy balance
// (exchange id 7), the arrows of its energy-flow schema and its scheme.
#include <cstring>
#include <typeinfo>

#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/collectorlib/kollektorfeldsbsaetze.h"
#include "plugins/poollib/sasb_typa.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

constexpr TPunkt Schema{470, 370};  // [px], tall enough for the type label below the pool
constexpr int32_t ErstesRohrpaarBis = 270;  // the first pipe pair ends right of the origin [px]
// Above the field's end [px]: the store, the boiler and the consumer.
constexpr int32_t SpeicherHoehe = 170, KesselHoehe = 150, VerbraucherHoehe = 240;
constexpr int32_t FeldAbstand = 190;  // the field below the origin [px]
constexpr int32_t VerbraucherVersatz = 20;  // the consumer's left from the store's right edge, inward [px]
constexpr int32_t VerbraucherRohrY = 60;    // its pipe pair below its position [px]

}  // namespace

void TSASB_typA::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  TEnergiebilanz w{};
  const char* feld = SASBTypAPlaetze[SBAPlatzKollektorfeld].Klassengruppe;
  FuellePoolbilanz(w, m_feld, m_pool, JahreswertVon(m_feld, feld, "E-KK->SB"));
  w[6] = JahreswertVon(m_feld, feld, "E-KK->SP");
  w[3] += w[6];
  const char* speicher = SASBTypAPlaetze[SBAPlatzSpeicher].Klassengruppe;
  w[7] = JahreswertVon(m_speicher, speicher, "WV-SP");
  w[12] = JahreswertVon(m_speicher, speicher, "E-el HS");
  const char* verbraucher = SASBTypAPlaetze[SBAPlatzVerbraucher].Klassengruppe;
  w[8] = JahreswertVon(m_verbraucher, verbraucher, "E-Zirk");
  w[11] = JahreswertVon(m_verbraucher, verbraucher, "E-TWW");
  w[9] = JahreswertVon(m_kessel, SASBTypAPlaetze[SBAPlatzKessel].Klassengruppe, "PE-WaErmeerzeuger");
  w[10] = m_ergrecs[ErgNachheizungWW]->Jahr;
  w[41] = m_ergrecs[ErgNachheizungSB]->Jahr;
  if (daten != nullptr) std::memcpy(daten, w.data(), sizeof w);
}

// The hot-water systems' arrow rules; the pool's passive gain and the
// boiler's heat to the pool show only when there was any.
void TSASB_typA::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  FuelleEnergieSchema(schema, werte, [&info](pugi::xml_node pfeil, int id, const TEnergiebilanz& w) {
    PfeilregelWarmwasser(pfeil, id, w, info);
    PfeilregelPool(pfeil, id, w);
  });
}

// The field below the origin with its two loops' pipe pairs, the store on
// the field's end with the boiler beside it and the consumer above, the
// pool on the field's second band.
void TSASB_typA::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(Schema.X, Schema.Y);
  TStdSA::initpaint(ursprung, untenRechts, true);
  if (typeid(*this) != typeid(TSASB_typA)) return;
  const TPunkt feldende = ZeichneFeldMitZweiRohrpaaren(getBild(), m_feld, ursprung, ErstesRohrpaarBis);
  TPunkt speicherende, ende, verbraucherende;
  ZeichneKomponenteAn(m_speicher, {feldende.X, feldende.Y - SpeicherHoehe}, speicherende);
  ZeichneKomponenteAn(m_kessel, {speicherende.X, feldende.Y - KesselHoehe}, ende);
  const int32_t speicherbreite =
      m_speicher != nullptr && m_speicher->getBild() != nullptr ? m_speicher->getBild()->Breite() : 0;
  const TPunkt verbraucher{speicherende.X - speicherbreite + VerbraucherVersatz, feldende.Y - VerbraucherHoehe};
  ZeichneKomponenteAn(m_verbraucher, verbraucher, verbraucherende);
  if (m_verbraucher != nullptr && getBild() != nullptr)
    zeichneRohrpaar(*getBild(), {verbraucherende.X, verbraucherende.Y + VerbraucherRohrY}, ursprung,
                    verbraucherende.X);
  ZeichnePoolAmFeld(getBild(), ursprung, feldende, FeldAbstand + AnbindungBandHoehe, m_feld, m_pool, m_wt,
                    mitNachheizung());
}
