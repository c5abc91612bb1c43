// The hot-water draw's check of its parameters before a run.
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "plugins/presetlib/wwverbrauchergrenzen.h"

bool TWarmwasserverbraucher::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  return PruefeFeldwerte(WWVerbraucherfelder(), m_parameter, KomponentenName(*this), m_fehler);
}
