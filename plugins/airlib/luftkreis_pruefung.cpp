// The air circuit's check of its parameters before a run.
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/airlib/luftgrenzen.h"
#include "plugins/airlib/luftkreis.h"

bool QuelarAirCircuit::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  const std::string name = KomponentenName(*this);
  return PruefeFeldwerte(Luftkreisfelder(), m_parameter, name, m_fehler) &&
         PruefeFeldwerte(LuftkreisLaufgrenzen(), m_parameter, name, m_fehler);
}
