#include "app/start/arbeitsordner.h"

#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/inilist.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"

void SetzeArbeitsordner(TINIList& liste) {
  TPfade& pfade = Pfade();
  liste.Laden(ProgrammIniDatei(), "Files");
  FileHelper::GetWeatherPath(pfade.Wetterpfad);
  pfade.Projektpfad = liste.ProjektPfad;
  pfade.Profilpfad = liste.ProfilPfad;
  pfade.Komponentenpfad = liste.KomponentenPfad;
}
