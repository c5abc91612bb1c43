#include "app/start/konsolenlauf.h"

#include <cstdio>

#include "app/start/arbeitsordner.h"
#include "app/start/commandline.h"
#include "app/start/mainpresenter.h"
#include "foundation/einstellungen/inilist.h"
#include "foundation/einstellungen/pfade.h"

int KonsolenLauf(TCommandLine& kommandozeile) {
  MainPresenter presenter;
  presenter.InitApplication(&kommandozeile);
  if (presenter.BeendenAngefordert()) return 1;
  TINIList liste;
  SetzeArbeitsordner(liste);
  TPfade& pfade = Pfade();
  pfade.MitOberflaeche = false;
  pfade.Konsolenausgabe = stdout;
  const bool erfolg = kommandozeile.Ausfuehren();
  pfade.Konsolenausgabe = nullptr;
  return erfolg ? 0 : 1;
}
