// The type-B system towards the user: its scheme picture, its scheme code
// in the load dialog, the quick design of the design assistant and its part
// of the report.
#include <array>
#include <typeinfo>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/plantlib/satypb.h"

namespace {

constexpr int32_t SchemaBreite = 400;    // [px]
constexpr int32_t SchemaHoehe = 280;     // [px]
constexpr int32_t FeldAbstand = 190;     // the field lies this far below the origin [px]
constexpr int32_t SpeicherHoehe = 110;   // the solar store stands this far above the field's end [px]
constexpr int32_t KesselAbstand = 20;    // the boiler lies this far below the solar store's top [px]
constexpr int32_t VerbraucherHoehe = 70;  // the consumer stands this far above the solar store [px]
constexpr int32_t VerbraucherEinzug = 20;  // and this far right of the standby store's left edge [px]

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
// standby store on top of the solar store, the boiler right of them and the
// consumer above.
void TSAtypB::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, true);
  if (typeid(*this) != typeid(TSAtypB)) return;
  const TPunkt feld{ursprung.X, ursprung.Y + FeldAbstand};
  TPunkt punkt;
  ZeichneKomponenteAn(m_kollektorfeld, feld, punkt);
  if (m_kollektorfeld != nullptr && getBild() != nullptr) zeichneRohrpaar(*getBild(), feld, ursprung, punkt.X);
  const TPunkt solar{punkt.X, punkt.Y - SpeicherHoehe};
  ZeichneKomponenteAn(m_solarspeicher, solar, punkt);
  int32_t solarBreite = 0, solarHoehe = 0;
  if (m_solarspeicher != nullptr) m_solarspeicher->getPosition(solarBreite, solarHoehe);
  punkt.Y -= solarHoehe;
  const TPunkt bereitschaft = punkt;
  ZeichneKomponenteAn(m_bereitschaftsspeicher, bereitschaft, punkt);
  int32_t bereitschaftBreite = 0, bereitschaftHoehe = 0;
  if (m_bereitschaftsspeicher != nullptr) m_bereitschaftsspeicher->getPosition(bereitschaftBreite, bereitschaftHoehe);
  const TPunkt verbraucher{punkt.X - bereitschaftBreite + VerbraucherEinzug, solar.Y - VerbraucherHoehe};
  TPunkt ende;
  ZeichneKomponenteAn(m_kessel, {punkt.X, solar.Y + KesselAbstand}, ende);
  ZeichneKomponenteAn(m_verbraucher, verbraucher, ende);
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
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  switch (modus) {
    case 1:
      assi.Variantenname = Kennung.Name;
      assi.Merkmale = Kennung.Optionen;
      assi.Auslegungswert = 0.5;
      assi.MitHeizung = 0;
      assi.MitWarmwasser = 1;
      assi.MitSchwimmbad = 0;
      if (m_kessel != nullptr) assi.Kesseldatei = m_kessel->getKennungPtr()->Typ;
      if (m_bereitschaftsspeicher != nullptr) assi.MonoWWSpeicherdatei = m_bereitschaftsspeicher->getKennungPtr()->Typ;
      assi.SpeicherVorhanden = 1;
      for (TAbstractKomp* k : {Wetterkomponente, m_verbraucher, m_kollektorfeld})
        if (k != nullptr) k->TSSchnellauslegung(1, daten);
      break;
    case 2:
      Kennung.Name = assi.Variantenname;
      for (TAbstractKomp* k : {Wetterkomponente, m_verbraucher})
        if (k != nullptr) k->TSSchnellauslegung(2, daten);
      if (assi.SpeicherBehalten == 0) {
        ersetzeAusDateiMitMeldung(m_solarspeicher, assi.MonoSolarSpeicherdatei.str(), false);
        ersetzeAusDateiMitMeldung(m_bereitschaftsspeicher, assi.MonoWWSpeicherdatei.str(), false);
        setzekomponenten();
      }
      if (assi.SpeicherAuslegen != 0)
        for (TAbstractKomp* k : {m_bereitschaftsspeicher, m_solarspeicher})
          if (k != nullptr) k->TSSchnellauslegung(2, daten);
      if (assi.KesselBehalten == 0)
        ersetzeAusDateiMitMeldung(m_kessel, assi.Kesseldatei.str(), true);
      else if (m_kessel != nullptr)
        m_kessel->TSSchnellauslegung(2, daten);
      if (m_kollektorfeld != nullptr) m_kollektorfeld->TSSchnellauslegung(2, daten);
      break;
    case 3:
      for (TAbstractKomp* k : {m_kollektorfeld, m_verbraucher})
        if (k != nullptr) k->TSSchnellauslegung(3, daten);
      TStdSA::TSSchnellauslegung(3, daten);
      for (int i = 0; i < AuslegungStufen; ++i) {
        assi.Speicher1[i] = assi.Erreichbar[i] != 0 ? (assi.Speicher1[i] + ZusatzSpeichertage) * assi.WWBedarfTag : 0.0;
        assi.Speicher2[i] = 0.0;
      }
      break;
    default:
      break;
  }
}

void TSAtypB::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung,
                      _("Solaranlage mit zwei monovalenten Speichern mit internen WaErmetauschern zur "
                        "TrinkwassererwaErmung."),
                      bericht);
}
