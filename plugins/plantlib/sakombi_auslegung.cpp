// The quick design of the combination-store system with the design
// assistant's record: collecting the system's values, applying the
// assistant's choice and turning the reachable fractions into store sizes.
#include <algorithm>

#include "foundation/anlagen/assistentdaten.h"
#include "plugins/plantlib/sakombi.h"

namespace {

// Storage days beyond those of each target fraction for the hot water.
constexpr double ZusatzSpeichertage = 1.5;

}  // namespace

void KombispeicherAusTagen(TQUEL_assiData& assi) {
  for (int i = 0; i < AuslegungStufen; ++i) {
    const double warmwasser = assi.Speicher1[i], heizung = assi.Speicher2[i];
    assi.Speicher2[i] = std::max(warmwasser, heizung);
    assi.Speicher1[i] = 0.0;
  }
}

void TSAKombi::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  switch (modus) {
    case 1:
      SchnellauslegungHeizungMerkmale(*this, m_kessel, 1, assi);
      if (m_speicher != nullptr) assi.Speicherdatei = m_speicher->getKennungPtr()->Typ;
      assi.SpeicherVorhanden = 1;
      Schnellauslegungen({Wetterkomponente, m_warmwasser, m_kollektorfeld}, 1, daten);
      break;
    case 2:
      Kennung.Name = assi.Variantenname;
      Schnellauslegungen({Wetterkomponente, m_warmwasser, m_heizwaerme, m_heizkreis}, 2, daten);
      if (assi.SpeicherBehalten == 0) ersetzeAusDateiMitMeldung(m_speicher, assi.Speicherdatei.str(), true);
      if (assi.SpeicherAuslegen != 0 && speicherAuslegbar()) Schnellauslegungen({m_speicher}, 2, daten);
      if (assi.KesselBehalten == 0) ersetzeAusDateiMitMeldung(m_kessel, assi.Kesseldatei.str(), true);
      Schnellauslegungen({m_kollektorfeld}, 2, daten);
      setzekomponenten();
      break;
    case 3:
      SchnellauslegungHeizungSpeicher(*this, m_warmwasser, m_kollektorfeld, m_heizwaerme, ZusatzSpeichertage, assi);
      KombispeicherAusTagen(assi);
      break;
    default:
      break;
  }
}
