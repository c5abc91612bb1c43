#include "foundation/einstellungen/evopfade.h"

#include "foundation/kern/dateifunktionen.h"

TEvoPfade& EvoPfade() {
  static TEvoPfade pfade;
  return pfade;
}

void SetzeEvoPfade(const std::string& programmpfad) {
  TEvoPfade& pfade = EvoPfade();
  pfade.Programmpfad = MitPfadtrenner(programmpfad);
  pfade.Evodatenpfad = pfade.Programmpfad + "evodata/";
}
