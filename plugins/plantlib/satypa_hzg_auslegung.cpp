// The type-A system with space heating towards the user: its scheme code in
// the load dialog, its part of the report, the quick design of the design
// assistant and the conversion of old stored blocks.
#include <array>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/plantlib/satypa_hzg.h"

namespace {

constexpr std::array<THerstellercode, 11> Herstellercodes = {{
    {"Dressel & CO", TCodeRegel::Fest, "DRE A3"},
    {"Marbeck International KG", TCodeRegel::Fest, "Marbeck A3"},
    {"Bramwick", TCodeRegel::Fest, "BRA A3"},
    {"Solvinor", TCodeRegel::Fest, "SVN A3"},
    {"Corvell GmbH", TCodeRegel::Bisher, ""},
    {"Corvell Italy", TCodeRegel::Bisher, ""},
    {"Brisset Loval", TCodeRegel::BisherWennGesetzt, ""},
    {"Lucchena", TCodeRegel::Fest, "LUC A3"},
    {"Quentra", TCodeRegel::Fest, "QUE A3"},
    {"Dovrane", TCodeRegel::Fest, "DOV A3"},
    {"Gavor BT", TCodeRegel::Fest, "GAV A3"},
}};

// Mode 3 turns the storage days of each reachable target fraction into the
// store's volume: (days + 1.5) times the daily hot-water demand [l].
constexpr double ZusatzSpeichertage = 1.5;

}  // namespace

// Only the type itself sets its code; a class that reuses it keeps its own.
// A store with a loading lance makes it "A3.1" whoever made the system.
bool TSAtypA_Hzg::getladeinfoZeile(Ladeinfo& info) {
  const std::string bisher = Kennung.Typ.str();
  if (Kennung.Klassenname.bytes() == "Tsatypa_hzg") {
    Kennung.BildnameFest = 0;
    std::string typ = "A3";
    WendeHerstellercodeAn(Herstellercodes, Kennung.Hersteller.str(), bisher, typ);
    if (m_parameter.Lanze != 0) typ = "A3.1";
    Kennung.Typ = typ;
  }
  return TStdSA::getladeinfoZeile(info);
}

void TSAtypA_Hzg::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung,
                      _("Solaranlage mit einem bivalenten Speicher mit internen WaErmetauschern zur "
                        "TrinkwassererwaErmung und HeizungsunterstuEtzung."),
                      bericht);
}

void TSAtypA_Hzg::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  switch (modus) {
    case 1:
      SchnellauslegungTypAHeizungMerkmale(*this, Wetterkomponente, m_verbraucher, m_kollektorfeld, m_speicher, m_kessel,
                                          assi);
      break;
    case 2:
      Kennung.Name = assi.Variantenname;
      Schnellauslegungen({Wetterkomponente, m_verbraucher, m_heizwaerme, m_heizkreis}, 2, daten);
      if (assi.SpeicherBehalten == 0) {
        ersetzeAusDateiMitMeldung(m_puffer, assi.Speicherdatei.str(), true);
        ersetzeAusDateiMitMeldung(m_speicher, assi.BivSpeicherdatei.str(), true);
        setzekomponenten();
      }
      if (assi.SpeicherAuslegen != 0) Schnellauslegungen({m_speicher, m_puffer}, 2, daten);
      if (assi.KesselBehalten == 0) ersetzeAusDateiMitMeldung(m_kessel, assi.Kesseldatei.str(), true);
      Schnellauslegungen({m_kollektorfeld}, 2, daten);
      break;
    case 3:
      SchnellauslegungHeizungSpeicher(*this, m_verbraucher, m_kollektorfeld, m_heizwaerme, ZusatzSpeichertage, assi);
      break;
    default:
      break;
  }
}

void TSAtypA_Hzg::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereTypA(*this, wert, gespeicherteGroesse, puffer);
}
