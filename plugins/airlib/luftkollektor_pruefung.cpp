// The air collector's check of its parameters before a run.
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/airlib/luftgrenzen.h"
#include "plugins/airlib/luftkollektor.h"

bool QuelarAirCollector::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  const std::string name = KomponentenName(*this);
  if (m_begrenzteAnzahl && m_parameter.Kollektoranzahl == m_begrenzteAnzahl->Gerechnet &&
      !PruefeFeldwert(LuftkollektorLaufgrenzen()[0], m_begrenzteAnzahl->Gespeichert, "", name, m_fehler))
    return false;
  return PruefeFeldwerte(Luftkollektorfelder(), m_parameter, name, m_fehler) &&
         PruefeFeldwerte(LuftkollektorLaufgrenzen(), m_parameter, name, m_fehler);
}
