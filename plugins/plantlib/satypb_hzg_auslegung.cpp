// The type-B system with space heating towards the design assistant and
// the load dialog: its quick design and its scheme code.
#include <array>

#include "foundation/anlagen/assistentdaten.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypb_hzg.h"

namespace {

constexpr std::array<THerstellercode, 4> Herstellercodes = {{
    {"Corvell GmbH", TCodeRegel::Bisher, ""},
    {"Corvell Italy", TCodeRegel::Bisher, ""},
    {"Brisset Loval", TCodeRegel::BisherWennGesetzt, ""},
    {"Gavor BT", TCodeRegel::Fest, "GAV A4"},
}};

// Mode 3 turns the storage days of each reachable target fraction into the
// solar store's volume: (days + 1) times the daily hot-water demand [l].
constexpr double ZusatzSpeichertage = 1.0;

}  // namespace

// Only the type itself sets its code; a class that reuses it keeps its own.
// A solar store with a stratifying lance makes it "A4.1" whoever made the
// system.
bool TSAtypB_Hzg::getladeinfoZeile(Ladeinfo& info) {
  if (Kennung.Klassenname.bytes() == "Tsatypb_hzg") {
    Kennung.BildnameFest = 0;
    const std::string bisher = Kennung.Typ.str();
    std::string typ = "A4";
    WendeHerstellercodeAn(Herstellercodes, Kennung.Hersteller.str(), bisher, typ);
    if (m_parameter.SolarspLanze != 0) typ = "A4.1";
    Kennung.Typ = typ;
  }
  return TStdSA::getladeinfoZeile(info);
}

// Mode 1 tells the assistant the system and its boiler, mode 2 replaces the
// three stores (buffer first) and the boiler from the files it chose, or
// lets them apply the design; mode 3 turns storage days into the volumes of
// the solar store and the buffer.
void TSAtypB_Hzg::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  switch (modus) {
    case 1:
      // The assistant learns of the heating from the features.
      SchnellauslegungHeizungMerkmale(*this, m_kessel, 0, assi);
      Schnellauslegungen({Wetterkomponente, m_verbraucher}, 1, daten);
      break;
    case 2:
      Kennung.Name = assi.Variantenname;
      Schnellauslegungen({Wetterkomponente, m_verbraucher, m_heizwaerme, m_heizkreis}, 2, daten);
      if (assi.SpeicherBehalten == 0) {
        ersetzeAusDateiMitMeldung(m_puffer, assi.Heizpufferdatei.str(), false);
        ersetzeAusDateiMitMeldung(m_solarspeicher, assi.MonoSolarSpeicherdatei.str(), false);
        ersetzeAusDateiMitMeldung(m_bereitschaftsspeicher, assi.MonoWWSpeicherdatei.str(), false);
        setzekomponenten();
      }
      if (assi.SpeicherAuslegen != 0) Schnellauslegungen({m_bereitschaftsspeicher, m_solarspeicher, m_puffer}, 2, daten);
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
