// The hot-water draw's check of its parameters before a run: the fields its
// dialog shows for the settings as they stand.
#include <vector>

#include "foundation/komponenten/feldpruefung.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "plugins/presetlib/wwverbrauchergrenzen.h"

bool TWarmwasserverbraucher::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  const TWWVerbraucherParameter& p = m_parameter;
  std::vector<TNFeld> felder(WWVerbrauchsfelder().begin(), WWVerbrauchsfelder().end());
  if (p.KWAusKlima == 0) felder.insert(felder.end(), WWKaltwasserfelder().begin(), WWKaltwasserfelder().end());
  if (p.Zirkulation != 0) {
    felder.insert(felder.end(), WWZirkulationsfelder().begin(), WWZirkulationsfelder().end());
    if (p.ZirkRegelung == 0 || p.ZirkRegelung == 3)
      felder.insert(felder.end(), WWSpreizungsfelder().begin(), WWSpreizungsfelder().end());
  }
  return PruefeFeldwerte(felder, p, KomponentenName(*this), m_fehler);
}
