// The boiler's check of its parameters before a run.
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/storagelib/brenner_mod.h"
#include "plugins/storagelib/kesselgrenzen.h"

bool Tbrenner_mod::pruefeDaten(int32_t wert) {
  if (!TStdKomp::pruefeDaten(wert)) return false;
  return PruefeFeldwerte(KesselFelderInGebrauch(Parameter, BezugHeizwert), Parameter, KomponentenName(*this),
                         m_fehler);
}
