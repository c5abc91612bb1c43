// The type-A system with space heating through a heat exchanger towards the
// user: its scheme code in the load dialog and the quick design of the
// design assistant.
#include <array>

#include "foundation/anlagen/assistentdaten.h"
#include "plugins/plantlib/satypa_wthzg.h"

namespace {

constexpr std::array<THerstellercode, 2> Herstellercodes = {{
    {"Dressel & CO", TCodeRegel::Fest, "DRE A3.2"},
    {"Standard", TCodeRegel::Fest, "A3.2"},
}};

}  // namespace

// Systems of other makers keep the code they were stored with.
bool TSAtypA_WTHzg::getladeinfoZeile(Ladeinfo& info) {
  const std::string bisher = Kennung.Typ.str();
  std::string typ = bisher;
  WendeHerstellercodeAn(Herstellercodes, Kennung.Hersteller.str(), bisher, typ);
  Kennung.Typ = typ;
  return TStdSA::getladeinfoZeile(info);
}

// Mode 1 hands the assistant the system as one for heating and hot water
// with its boiler and store as the choices; mode 2 takes the assistant's
// answers: the catalogue buffer (unless kept), the hot-water store and the
// boiler (unless kept) from their files, a file that cannot replace its
// component with a message, and binds the places again.
void TSAtypA_WTHzg::TSSchnellauslegung(int32_t modus, void* daten) {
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
      if (assi.PufferBehalten == 0) ersetzeAusDateiMitMeldung(m_puffer, assi.Pufferdatei.str(), true);
      ersetzeAusDateiMitMeldung(m_speicher, assi.BivSpeicherdatei.str(), true);
      Schnellauslegungen({m_speicher}, 2, daten);
      if (assi.KesselBehalten == 0) ersetzeAusDateiMitMeldung(m_kessel, assi.Kesseldatei.str(), true);
      setzekomponenten();
      Schnellauslegungen({m_kollektorfeld}, 2, daten);
      break;
    default:
      break;
  }
}
