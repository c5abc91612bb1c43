#include "app/start/arbeitsordner.h"

#include "foundation/filehelper.h"
#include "foundation/inilist.h"
#include "foundation/ordner.h"
#include "foundation/pfade.h"

void SetzeArbeitsordner(TINIList& liste) {
  TPfade& pfade = Pfade();
  liste.Laden(ProgrammIniDatei(), "Files");
  FileHelper::GetWeatherPath(pfade.Wetterpfad);
  pfade.Projektpfad = liste.ProjektPfad;
  pfade.Profilpfad = liste.ProfilPfad;
  pfade.Komponentenpfad = liste.KomponentenPfad;
}
