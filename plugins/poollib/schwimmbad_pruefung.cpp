// The pool's check of its parameters before a run.
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/poollib/schwimmbad.h"
#include "plugins/poollib/schwimmbadgrenzen.h"

bool TSchwimmbad::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  return PruefeFeldwerte(SchwimmbadfelderInGebrauch(Parameter), Parameter, KomponentenName(*this), m_fehler);
}
