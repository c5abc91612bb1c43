// The external heat exchanger's check of its parameters before a run.
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/storagelib/externerwt.h"
#include "plugins/storagelib/externerwtgrenzen.h"

bool TexternerWT::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  return PruefeFeldwerte(std::span<const TNFeld>(&ExternerWTFeldInGebrauch(Parameter), 1), Parameter,
                         KomponentenName(*this), m_fehler);
}
