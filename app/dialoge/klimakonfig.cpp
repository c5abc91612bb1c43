#include "app/dialoge/klimakonfig.h"

#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"

void QuelClimateConfig::InitKlimaConfig(const TPfade& pfade, TDateiLadenParams& params) {
  params.Sortierspalte = 0;
  params.FesteZeilen = 1;
  params.Ordner = pfade.Wetterpfad;
  params.Laenderdatei = pfade.Binpfad + _("_countrycodes.deu");
  params.Einstellungsdatei = ErzeugeBenutzerOrdner() + "klima_auswahl_land.ini";
  params.Erstellerstempel.clear();
  params.Spaltensichtbar = {1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1};
  params.Flag = 0;
}
