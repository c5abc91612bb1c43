// The thermosiphon system's quick design for the design assistant.
#include "foundation/anlagen/assistentdaten.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypsiphon.h"

namespace {

// Mode 3 turns the storage days of each reachable target fraction into a
// store volume: (days + 1.5) times the daily demand [l].
constexpr double ZusatzSpeichertage = 1.5;

}  // namespace

// Mode 1 offers no boiler choice (the heater is the system's own) and names
// the store; mode 2 may replace the store; the gravity loop takes part in
// modes 2 and 3.
void TSATypSiphon::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  switch (modus) {
    case 1:
      SchnellauslegungWarmwasserMerkmale(*this, Wetterkomponente, m_verbraucher, nullptr, assi);
      assi.Kesseldatei = "";
      assi.KesselBehalten = 1;
      if (m_speicher != nullptr) assi.Speicherdatei = m_speicher->getKennungPtr()->Typ;
      assi.SpeicherVorhanden = 1;
      break;
    case 2:
      Kennung.Name = assi.Variantenname;
      Schnellauslegungen({Wetterkomponente, m_verbraucher}, 2, daten);
      if (assi.SpeicherBehalten == 0) {
        ersetzeAusDateiMitMeldung(m_speicher, assi.Speicherdatei.str(), false);
        setzekomponenten();
      }
      if (assi.SpeicherAuslegen != 0 && m_speicher != nullptr) m_speicher->TSSchnellauslegung(2, daten);
      if (m_kollektorfeld != nullptr) m_kollektorfeld->TSSchnellauslegung(2, daten);
      break;
    case 3:
      SchnellauslegungWarmwasserSpeicher(*this, m_verbraucher, m_kollektorfeld, ZusatzSpeichertage, assi);
      break;
    default:
      break;
  }
}
