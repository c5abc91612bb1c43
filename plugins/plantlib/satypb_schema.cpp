// The type-B system towards the user: its scheme picture, its scheme code
// in the load dialog, the quick design of the design assistant and its part
// of the report.
#include <algorithm>
#include <array>
#include <typeinfo>

#include "foundation/anlagen/assistentdaten.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypb.h"
#include "plugins/storagelib/kesselsaetze.h"

namespace {

constexpr int32_t SchemaBreite = 400;    // [px]
constexpr int32_t SchemaHoehe = 280;     // [px]
constexpr int32_t FeldAbstand = 190;     // the field lies this far below the origin [px]
constexpr int32_t SpeicherHoehe = 110;   // the solar store stands this far above the field's end [px]
constexpr int32_t KesselAbstand = 20;    // the boiler lies this far below the solar store's top [px]
// The pipes rise and fall beside the stores' right edge: the preheated
// water this far out, the boiler's return and flow this far, the hot water
// to the consumer this far; boiler and consumer stand this far right of
// the standby store, so that the pipes pass between [px].
constexpr int32_t VorwaermSteig = 3, RuecklaufSteig = 9, VorlaufSteig = 15, WarmwasserSteig = 21;
constexpr int32_t TeileAbstand = 26;
// The hot water rises this far over the standby store and turns this far
// below the consumer into its pipe [px].
constexpr int32_t UeberSpeicher = 6, UnterVerbraucher = 8;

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
  ZeichneTypBSpeicher(getBild(), ursprung, m_solarspeicher, m_bereitschaftsspeicher, m_kessel, m_verbraucher,
                      {punkt.X, punkt.Y - SpeicherHoehe});
}

namespace {

TPunkt plus(TPunkt a, TPunkt b) { return {a.X + b.X, a.Y + b.Y}; }

}  // namespace

// The standby store stands on the solar store (its origin as far above the
// solar store's as the solar store's layout reaches down); the boiler stands
// right of the solar store's top, the consumer right of the standby store,
// level with its top. The solar store's hot water rises into the standby
// store's inlet, the standby store's reheating pair runs down to the
// boiler's flow and return, and its hot water over the store, down beside
// it and under the consumer up into the consumer's pipe.
TKesselLage ZeichneTypBSpeicher(TBild* bild, TPunkt ursprung, TAbstractKomp* solarspeicher,
                                TAbstractKomp* bereitschaftsspeicher, TAbstractKomp* kessel,
                                TAbstractKomp* verbraucher, TPunkt solar) {
  TPunkt punkt;
  ZeichneKomponenteAn(solarspeicher, solar, punkt);
  const int32_t solarRechts = punkt.X;
  const TPunkt bereitschaft{solar.X, solar.Y - (punkt.Y - solar.Y)};
  ZeichneKomponenteAn(bereitschaftsspeicher, bereitschaft, punkt);
  const int32_t rechts = std::max(solarRechts, punkt.X);
  TKesselLage lage{{rechts + TeileAbstand, solar.Y + KesselAbstand}, {}};
  ZeichneKomponenteAn(kessel, lage.An, lage.Ende);
  const TPunkt verbraucherOrt{rechts + TeileAbstand, bereitschaft.Y};
  TPunkt ende;
  ZeichneKomponenteAn(verbraucher, verbraucherOrt, ende);
  if (bild == nullptr || bereitschaftsspeicher == nullptr) return lage;

  const OrvatAnschlussorte vorwaerm = SpeicherAnschlussorte(solarspeicher),
                           orte = SpeicherAnschlussorte(bereitschaftsspeicher);
  const auto rohr = [&](TPunkt a, TPunkt b, int32_t steig) { ZeichneSchemarohr(bild, ursprung, a, b, steig); };
  if (solarspeicher != nullptr && vorwaerm.Trinkwasser.Vorhanden && orte.Trinkwasser.Vorhanden)
    rohr(plus(solar, vorwaerm.Trinkwasser.Oben), plus(bereitschaft, orte.Trinkwasser.Unten), rechts + VorwaermSteig);
  if (kessel != nullptr && orte.Nachheizung.Vorhanden) {
    rohr(plus(bereitschaft, orte.Nachheizung.Oben), {lage.An.X, lage.An.Y + KesselbildVorlauf - Rohrmitte},
         rechts + VorlaufSteig);
    rohr(plus(bereitschaft, orte.Nachheizung.Unten), {lage.An.X, lage.An.Y + KesselbildRuecklauf - Rohrmitte},
         rechts + RuecklaufSteig);
  }
  if (verbraucher != nullptr && orte.Trinkwasser.Vorhanden) {
    const TPunkt warm = plus(bereitschaft, orte.Trinkwasser.Oben);
    const TPunkt an{verbraucherOrt.X + WWVerbraucherAnschluss.X - Rohrmitte, verbraucherOrt.Y + WWVerbraucherAnschluss.Y};
    const int32_t ueber = warm.Y - UeberSpeicher, unter = an.Y + UnterVerbraucher, steig = rechts + WarmwasserSteig;
    const auto gerade = [&](TPunkt a, TPunkt b) {
      zeichneRohr(bild->Zeichenflaeche(), a.X - ursprung.X, a.Y - ursprung.Y, b.X - ursprung.X, b.Y - ursprung.Y,
                  rohrVoll);
    };
    gerade(warm, {steig, ueber});
    gerade({steig, ueber}, {an.X, unter});
    gerade(an, {an.X, unter});  // from the consumer down, so that its edge row is drawn
  }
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
