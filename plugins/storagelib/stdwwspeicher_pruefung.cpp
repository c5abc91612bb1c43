// The hot-water store's check of its parameters before a run.
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/storagelib/speichertauschergrenzen.h"
#include "plugins/storagelib/stdwwspeicher.h"
#include "plugins/storagelib/wwspeichergrenzen.h"

bool TStdWWSpeicher::pruefeDaten(int32_t wert) {
  if (!TStandardspeicher2::pruefeDaten(wert)) return false;
  const std::string name = KomponentenName(*this);
  if (m_parameter.VolumenSpezifisch == 0 && !PruefeFeldwerte(WWSpeicherVolumenfelder(), m_parameter, name, m_fehler))
    return false;
  if (!PruefeFeldwerte(WWSpeicherZylinderfelder(), m_parameter, name, m_fehler)) return false;
  return PruefeFeldwerte(WWSpeicherTauscherfelderInGebrauch(m_parameter), m_parameter, name, m_fehler) &&
         PruefeFeldwerte(WWSpeicherLaufgrenzen(m_parameter), m_parameter, name, m_fehler);
}
