#include "plugins/basis/speicherkorrektur.h"

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "plugins/basis/pluginfunktionen.h"

int32_t RegistriereKorrekturinhalt(TErgrecListe& liste) {
  return fuegeErgebnisHinzu(liste, 1, ErgrecImmerAusgeben,
                            _("Von der Austrittskorrektur des Speichers zuruEckgehaltene WaErme"),
                            N_("E-SP Korrektur"), 203);
}

void BucheKorrekturinhalt(TErgrecListe& liste, int32_t index, TAbstractKomp* speicher, uint8_t id) {
  double gemeldet = 0.0;  // what the corrected outlets carried beyond the water [W]
  if (speicher != nullptr) speicher->geturkompdata(id, &gemeldet);
  liste[static_cast<size_t>(index)]->Wert = -gemeldet;
}
