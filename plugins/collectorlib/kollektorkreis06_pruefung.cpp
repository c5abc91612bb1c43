// The target-temperature loop's check of its parameters before a run.
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/kollektorkreisgrenzen.h"

bool TKollektorkreis06::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  return PruefeFeldwerte(Kollektorkreis06FelderInGebrauch(m_parameter), m_parameter, KomponentenName(*this),
                         m_fehler);
}
