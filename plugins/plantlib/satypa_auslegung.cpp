// The type-A system towards the user: its scheme code in the load dialog,
// the quick design of the design assistant and its part of the report.
#include "plugins/plantlib/satypa.h"

#include <array>

#include "foundation/anlagen/assistentdaten.h"

namespace {

// Links the type-A system to the load dialog and the design assistant. The load path picks a
// scheme code from the manufacturer table and hands on to the base class. The assistant works
// through one shared TQUEL_assiData record: mode 1 fills it from the present components, mode 2
// carries the user's choices back into the system, mode 3 turns storage days into litres. The work
// sits in free functions that get the components as arguments, so that other systems, such as the
// once-through heater ones, run the same steps.
constexpr std::array<THerstellercode, 10> Herstellercodes = {{
    {"Dressel & CO", TCodeRegel::Fest, "DRE A1"},
    {"Marbeck International KG", TCodeRegel::Fest, "Marbeck A1"},
    {"Bramwick", TCodeRegel::Fest, "BRA A1"},
    {"Solvinor", TCodeRegel::Fest, "SVN A1"},
    {"Corvell GmbH", TCodeRegel::Bisher, ""},
    {"Corvell Italy", TCodeRegel::Bisher, ""},
    {"Brisset Loval", TCodeRegel::BisherWennGesetzt, ""},
    {"Lucchena", TCodeRegel::Fest, "LCA A1"},
    {"Dovrane", TCodeRegel::Fest, "DOV A1"},
    {"Quentra", TCodeRegel::Fest, "QTR A1"},
}};

// Mode 3 turns the storage days of each reachable target fraction into a
// store volume: (days + 1.5) times the daily demand [l].
constexpr double ZusatzSpeichertage = 1.5;
// The design fraction the assistant starts a system with heating from [-].
constexpr double AuslegungsanteilHeizung = 0.2;
// A heating buffer gets one day more than its storage days, 600 l per
// 6000 W of heat load.
constexpr double ZusatzPuffertage = 1.0;
// Floating-point literals matter here: as integers the quotient would be 0 instead of 0.1 l/W.
constexpr double PufferLiterProWatt = 600.0 / 6000.0;

}  // namespace

// Only the type itself sets its code; a class that reuses it keeps its own.
bool TSAtypA::getladeinfoZeile(Ladeinfo& info) {
  // Copied before Typ is overwritten below, because the table rules that fall back on the earlier
  // code still need it.
  const std::string bisher = Kennung.Typ.str();
  if (Kennung.Klassenname.bytes() == "Tsatypa") {
    Kennung.BildnameFest = 0;
    std::string typ = m_parameter.Lanze != 0 ? "A1.1" : "A1-Alt";
    WendeHerstellercodeAn(Herstellercodes, Kennung.Hersteller.str(), bisher, typ);
    Kennung.Typ = typ;
  }
  return TStdSA::getladeinfoZeile(info);
}

void TSAtypA::TSSchnellauslegung(int32_t modus, void* daten) {
  SchnellauslegungTypA(*this, Wetterkomponente, m_verbraucher, m_kollektorfeld, m_speicher, m_kessel, modus, daten);
}

// Store and boiler come as references to the caller's pointers so that a replacement in mode 2 can
// reach the system's own members. The block behind `daten` must be a TQUEL_assiData, since the
// cast cannot check it.
void SchnellauslegungTypA(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* verbraucher, TAbstractKomp* kollektoren,
                          TAbstractKomp*& speicher, TAbstractKomp*& kessel, int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  switch (modus) {
    case 1:
      // An empty place leaves its file name and flag in the record as they were.
      if (kessel != nullptr) {
        assi.Kesseldatei = kessel->getKennungPtr()->Typ;
        assi.KesselVorhanden = 1;
      }
      if (speicher != nullptr) {
        assi.Speicherdatei = speicher->getKennungPtr()->Typ;
        assi.SpeicherVorhanden = 1;
      }
      SchnellauslegungWarmwasserMerkmale(anlage, wetter, verbraucher, kollektoren, assi);
      break;
    case 2:
      anlage.getKennungPtr()->Name = assi.Variantenname;
      for (TAbstractKomp* k : {wetter, verbraucher})
        if (k != nullptr) k->TSSchnellauslegung(2, daten);
      // Replacement comes before design, so that the settings go to the newly loaded store and not
      // to the one it displaces.
      if (assi.SpeicherBehalten == 0) anlage.ersetzeAusDateiMitMeldung(speicher, assi.Speicherdatei.str(), false);
      if (assi.SpeicherAuslegen != 0 && speicher != nullptr) speicher->TSSchnellauslegung(2, daten);
      if (assi.KesselBehalten == 0) anlage.ersetzeAusDateiMitMeldung(kessel, assi.Kesseldatei.str(), true);
      // The list copies the pointers, so it must be built after the boiler's replacement; earlier
      // it would still hold the old boiler.
      for (TAbstractKomp* k : {kessel, kollektoren})
        if (k != nullptr) k->TSSchnellauslegung(2, daten);
      break;
    case 3:
      SchnellauslegungWarmwasserSpeicher(anlage, verbraucher, kollektoren, ZusatzSpeichertage, assi);
      break;
    default:
      break;
  }
}

void SchnellauslegungWarmwasserSpeicher(TStdSA& anlage, TAbstractKomp* verbraucher, TAbstractKomp* kollektoren,
                                        double zusatztage, TQUEL_assiData& assi) {
  for (TAbstractKomp* k : {kollektoren, verbraucher})
    if (k != nullptr) k->TSSchnellauslegung(3, &assi);
  // The qualified call bypasses the virtual override. Without it a type-A system would come back
  // through SchnellauslegungTypA into this function and recurse without end.
  anlage.TStdSA::TSSchnellauslegung(3, &assi);
  for (int i = 0; i < AuslegungStufen; ++i) {
    // Speicher1 holds days before this line and litres after it, so the conversion may run only
    // once per filled record. With 2 days, 1.5 extra days and 200 l a day the result is 700 l; an
    // unreachable fraction gets 0.
    assi.Speicher1[i] = assi.Erreichbar[i] != 0 ? (assi.Speicher1[i] + zusatztage) * assi.WWBedarfTag : 0.0;
    assi.Speicher2[i] = 0.0;
  }
}

void SchnellauslegungHeizungMerkmale(TStdSA& anlage, TAbstractKomp* kessel, uint8_t mitHeizung, TQUEL_assiData& assi) {
  const TKomponentenKennung& kennung = *anlage.getKennungPtr();
  assi.Variantenname = kennung.Name;
  assi.Merkmale = kennung.Optionen;
  assi.Auslegungswert = AuslegungsanteilHeizung;
  assi.MitHeizung = mitHeizung;
  assi.MitWarmwasser = 1;
  assi.MitSchwimmbad = 0;
  // Without a boiler the record keeps its earlier boiler file and flag.
  if (kessel == nullptr) return;
  assi.Kesseldatei = kessel->getKennungPtr()->Typ;
  assi.KesselVorhanden = 1;
}

void SchnellauslegungTypAHeizungMerkmale(TStdSA& anlage, TAbstractKomp* wetter, TAbstractKomp* verbraucher,
                                         TAbstractKomp* kollektoren, TAbstractKomp* speicher, TAbstractKomp* kessel,
                                         TQUEL_assiData& assi) {
  SchnellauslegungHeizungMerkmale(anlage, kessel, 1, assi);
  if (speicher != nullptr) assi.Speicherdatei = speicher->getKennungPtr()->Typ;
  // The flag is 0 whether or not a store is there; only the file name is passed on.
  assi.SpeicherVorhanden = 0;
  Schnellauslegungen({wetter, verbraucher, kollektoren}, 1, &assi);
}

void SchnellauslegungHeizungSpeicher(TStdSA& anlage, TAbstractKomp* verbraucher, TAbstractKomp* kollektoren,
                                     TAbstractKomp* heizwaerme, double zusatztage, TQUEL_assiData& assi) {
  Schnellauslegungen({kollektoren, verbraucher, heizwaerme}, 3, &assi);
  anlage.TStdSA::TSSchnellauslegung(3, &assi);
  for (int i = 0; i < AuslegungStufen; ++i) {
    const bool erreichbar = assi.Erreichbar[i] != 0;
    assi.Speicher1[i] = erreichbar ? (assi.Speicher1[i] + zusatztage) * assi.WWBedarfTag : 0.0;
    // The buffer scales with heat load, not with hot-water demand: 2 days at 8000 W give (2 + 1) *
    // 8000 * 0.1 = 2400 l.
    assi.Speicher2[i] = erreichbar ? (assi.Speicher2[i] + ZusatzPuffertage) * assi.Heizlast * PufferLiterProWatt : 0.0;
  }
}

void TSAtypA::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }
