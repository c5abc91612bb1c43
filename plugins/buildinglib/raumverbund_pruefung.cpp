// The room group's check of its rooms before a run.
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/buildinglib/gebaeudegrenzen.h"
#include "plugins/buildinglib/raumverbund.h"

bool TRaumverbund::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  return !Raumverbundknoten || PruefeRaumverbund(*Raumverbundknoten, KomponentenName(*this), m_fehler);
}
