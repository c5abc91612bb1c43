// The catalogue store's check of its block before a run.
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/storagelib/orvatspeicherR.h"
#include "plugins/storagelib/orvatspeichergrenzen.h"

bool TOrvatSpeicherR::pruefeDaten(int32_t wert) {
  if (!TStandardspeicher2::pruefeDaten(wert)) return false;
  return PruefeFeldwerte(OrvatBlockfelderInGebrauch(m_parameter), m_parameter, KomponentenName(*this), m_fehler);
}
