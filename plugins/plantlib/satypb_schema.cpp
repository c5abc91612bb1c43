// The type-B system towards the user: its scheme picture, its scheme code
// in the load dialog, the quick design of the design assistant and its part
// of the report.
#include <array>
#include <typeinfo>

#include "foundation/anlagen/assistentdaten.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypb.h"

namespace {

constexpr int32_t SchemaBreite = 400;    // [px]
constexpr int32_t SchemaHoehe = 280;     // [px]
constexpr int32_t FeldAbstand = 190;     // the field lies this far below the origin [px]
constexpr int32_t SpeicherHoehe = 110;   // the solar store stands this far above the field's end [px]
constexpr int32_t KesselAbstand = 20;    // the boiler lies this far below the solar store's top [px]
constexpr int32_t VerbraucherAbstand = 20;  // the consumer stands this far right of the standby store [px]

constexpr std::array<THerstellercode, 7> Herstellercodes = {{
    {"Dressel & CO", TCodeRegel::Fest, "DRE A2"},
    {"Marbeck International KG", TCodeRegel::Fest, "Marbeck A2"},
    {"Bramwick", TCodeRegel::Fest, "BRA A2"},
    {"Solvinor", TCodeRegel::Fest, "SVN A2"},
    {"Corvell GmbH", TCodeRegel::Bisher, ""},
    {"Corvell Italy", TCodeRegel::Bisher, ""},
    {"Brisset Loval", TCodeRegel::BisherWennGesetzt, ""},
}};

// Mode 3 turns the storage days of each reachable target fraction into the
// store volume: (days + 1) times the daily demand [l].
constexpr double ZusatzSpeichertage = 1.0;

}  // namespace

// The field at the bottom left with its pipes to the solar store, the
// stores and the boiler beside and above it.
void TSAtypB::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, true);
  if (typeid(*this) != typeid(TSAtypB)) return;
  // The field is drawn as it runs: one made or stored with an exchanger
  // would draw it under the solar store.
  if (m_kollektor != nullptr) RichteFeldOhneWTEin(*m_kollektor, m_feldkonfig, m_wetter);
  const TPunkt feld{ursprung.X, ursprung.Y + FeldAbstand};
  TPunkt punkt;
  ZeichneKomponenteAn(m_kollektor, feld, punkt);
  if (m_kollektor != nullptr && getBild() != nullptr) zeichneRohrpaar(*getBild(), feld, ursprung, punkt.X);
  ZeichneTypBSpeicher(m_solarspeicher, m_bereitschaftsspeicher, m_kessel, m_verbraucher,
                      {punkt.X, punkt.Y - SpeicherHoehe});
}

// The standby store stands on the solar store (its origin as far above the
// solar store's as the solar store's layout reaches down); the boiler stands
// right of the solar store's top, the consumer right of the standby store,
// level with its top.
TKesselLage ZeichneTypBSpeicher(TAbstractKomp* solarspeicher, TAbstractKomp* bereitschaftsspeicher,
                                TAbstractKomp* kessel, TAbstractKomp* verbraucher, TPunkt solar) {
  TPunkt punkt;
  ZeichneKomponenteAn(solarspeicher, solar, punkt);
  const TPunkt bereitschaft{solar.X, solar.Y - (punkt.Y - solar.Y)};
  ZeichneKomponenteAn(bereitschaftsspeicher, bereitschaft, punkt);
  TKesselLage lage{{punkt.X, solar.Y + KesselAbstand}, {}};
  ZeichneKomponenteAn(kessel, lage.An, lage.Ende);
  TPunkt ende;
  ZeichneKomponenteAn(verbraucher, {punkt.X + VerbraucherAbstand, bereitschaft.Y}, ende);
  return lage;
}

// Only the type itself sets its code; a class built on it keeps its own.
bool TSAtypB::getladeinfoZeile(Ladeinfo& info) {
  if (Kennung.Klassenname.bytes() == "Tsatypb") {
    Kennung.BildnameFest = 0;
    const std::string bisher = Kennung.Typ.str();
    std::string typ = "A2-Alt";
    WendeHerstellercodeAn(Herstellercodes, Kennung.Hersteller.str(), bisher, typ);
    if (m_parameter.SolarspLanze != 0) typ = "A2.1";
    Kennung.Typ = typ;
  }
  return TStdSA::getladeinfoZeile(info);
}

void TSAtypB::TSSchnellauslegung(int32_t modus, void* daten) {
  SchnellauslegungTypB(*this, Wetterkomponente, m_verbraucher, m_kollektor, m_solarspeicher,
                       m_bereitschaftsspeicher, m_kessel, modus, daten);
}

// Mode 1 tells the assistant the boiler and the standby store, mode 2
// replaces the stores (solar store first) and the boiler from the files it
// chose, or lets them apply the design; mode 3 turns storage days into the
// first store's volume.
void SchnellauslegungTypB(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* verbraucher,
                          TAbstractKomp* kollektoren, TAbstractKomp*& solarspeicher,
                          TAbstractKomp*& bereitschaftsspeicher, TAbstractKomp*& kessel, int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  switch (modus) {
    case 1:
      if (kessel != nullptr) assi.Kesseldatei = kessel->getKennungPtr()->Typ;
      if (bereitschaftsspeicher != nullptr) assi.MonoWWSpeicherdatei = bereitschaftsspeicher->getKennungPtr()->Typ;
      assi.SpeicherVorhanden = 1;
      SchnellauslegungWarmwasserMerkmale(anlage, wetter, verbraucher, kollektoren, assi);
      break;
    case 2:
      anlage.getKennungPtr()->Name = assi.Variantenname;
      for (TAbstractKomp* k : {wetter, verbraucher})
        if (k != nullptr) k->TSSchnellauslegung(2, daten);
      if (assi.SpeicherBehalten == 0) {
        anlage.ersetzeAusDateiMitMeldung(solarspeicher, assi.MonoSolarSpeicherdatei.str(), false);
        anlage.ersetzeAusDateiMitMeldung(bereitschaftsspeicher, assi.MonoWWSpeicherdatei.str(), false);
        anlage.setzekomponenten();
      }
      if (assi.SpeicherAuslegen != 0)
        for (TAbstractKomp* k : {bereitschaftsspeicher, solarspeicher})
          if (k != nullptr) k->TSSchnellauslegung(2, daten);
      if (assi.KesselBehalten == 0)
        anlage.ersetzeAusDateiMitMeldung(kessel, assi.Kesseldatei.str(), true);
      else if (kessel != nullptr)
        kessel->TSSchnellauslegung(2, daten);
      if (kollektoren != nullptr) kollektoren->TSSchnellauslegung(2, daten);
      break;
    case 3:
      SchnellauslegungWarmwasserSpeicher(anlage, verbraucher, kollektoren, ZusatzSpeichertage, assi);
      break;
    default:
      break;
  }
}
