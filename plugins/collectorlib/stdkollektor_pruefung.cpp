// The collector's check of its parameters before a run.
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/collectorlib/kollektorgrenzen.h"
#include "plugins/collectorlib/stdkollektor.h"

bool TStdKollektor::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  return PruefeFeldwerte(KollektorKopffelder(), Kopf(), KomponentenName(*this), m_fehler);
}
