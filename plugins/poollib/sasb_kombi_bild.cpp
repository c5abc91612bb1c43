// The presentation of the combination-store system with a pool: the
// collector and pool elements of its energy balance, the arrows of its
// energy-flow schema and its scheme.
#include <typeinfo>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/collectorlib/kollektorfeldsbsaetze.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/sasb_kombi.h"
#include "plugins/poollib/warmwasserpool.h"

namespace {

constexpr TPunkt Schema{500, 370};      // [px], tall enough for the type label below the pool
constexpr int32_t FeldAbstand = 190;    // the field below the origin [px]
constexpr int32_t SpeicherHoehe = 230;  // the store above the field's end [px]

const char* rolle(size_t platz) { return SASBKombiPlaetze[platz].Klassengruppe; }

}  // namespace

void TSASB_kombi::fuelleKollektorbilanz(TEnergiebilanz& w) {
  const char* feld = rolle(KombiPlatzKollektorfeld);
  FuellePoolbilanz(w, m_kollektorfeld, m_poolplatz, JahreswertVon(m_kollektorfeld, feld, "E-KK->SB"));
  w[6] = JahreswertVon(m_kollektorfeld, feld, "E-KK->SP");
  w[3] += w[6];
  w[41] = JahreswertVon(m_wt, rolle(SBKPlatzWaermetauscher), KomponentenBezeichnung("E-WT", "NH-SB", 0));
}

// The types without heating circuit ("B5.1" and "B5.3") hide the heating's
// pictures 6 and 7 and its arrows 21 to 24.
void TSASB_kombi::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  TPufferschemaregel regel;
  for (const char* ohneHeizung : {"B5.1", "B5.3"})
    regel.NachTyp.push_back({AnlagentypNummer(ohneHeizung), {6, 7}, {21, 22, 23, 24}});
  PfeilregelPufferanlage(schema, werte, AnlagentypNummer(Kennung.Typ.str()), regel);
  for (pugi::xml_node pfeil : schema.child("objects").children("arrow"))
    PfeilregelPool(pfeil, pfeil.attribute("id").as_int(), werte);
}

// The field below the origin with its two pipe pairs, the store on the
// first with what stands around it, the pool on the field's second band
// below the store.
void TSASB_kombi::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(Schema.X, Schema.Y);
  TStdSA::initpaint(ursprung, untenRechts, true);
  untenRechts = {ursprung.X + Schema.X, ursprung.Y + Schema.Y};
  if (typeid(*this) != typeid(TSASB_kombi)) return;
  setzekomponenten();
  // Both pipe pairs end at the field's end: the first at the store's coil
  // on its left, the second on to the pool's exchanger.
  const TPunkt feld{ursprung.X, ursprung.Y + FeldAbstand};
  TPunkt feldende;
  ZeichneKomponenteAn(m_kollektorfeld, feld, feldende);
  if (m_kollektorfeld != nullptr && getBild() != nullptr)
    zeichneZweiRohrpaare(*getBild(), feld, ursprung, feldende.X, feldende.X);
  zeichneUmSpeicher(ursprung, {feldende.X, feldende.Y - SpeicherHoehe});
  ZeichnePoolAmFeld(getBild(), ursprung, feldende, FeldAbstand + AnbindungBandHoehe, m_kollektorfeld, m_poolplatz, m_wt,
                    mitNachheizung());
}
