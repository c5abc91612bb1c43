// The comparison building's check of its document before a run.
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/buildinglib/gebaeudegrenzen.h"
#include "plugins/buildinglib/vergleichsgebaeude.h"

bool TGebaeude::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  return !Datensatzknoten || PruefeDatensaetze(*Datensatzknoten, KomponentenName(*this), m_fehler);
}
