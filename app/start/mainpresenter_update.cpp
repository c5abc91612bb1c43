#include "app/start/mainpresenter.h"

#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"

void MainPresenter::CheckForUpdates(bool still, TUpdateKontext& kontext) {
  // The day rule is applied once for all three checks: they share the one
  // key, and a day's first silent start asks about every program.
  if (still && !ErsterStillerStartHeute(ProgrammIniDatei())) return;
  const int32_t programm = PruefeProgrammUpdate(still, kontext);
  const int32_t klimadex = PruefeKlimadexUpdate(still, kontext);
  const int32_t pictavo = PruefePictavoUpdate(still, kontext);
  if (!still && programm == 0 && klimadex == 0 && pictavo == 0)
    MeldungsDialog(Format(_("Die installierte Version von %s und die Datenbank sind auf dem aktuellen Stand."),
                          {Pfade().Konfigurator.ProgrammName}),
                   mtInformation, mbOKOnly, 0, mbOK);
}
