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
  // Without a connection a silent check says so once and asks no further.
  kontext.KeineVerbindung = false;
  bool aktuell = true;
  for (const auto pruefe : {PruefeProgrammUpdate, PruefeKlimadexUpdate, PruefePictavoUpdate}) {
    aktuell &= pruefe(still, kontext) == 0;
    if (still && kontext.KeineVerbindung) return;
  }
  if (!still && aktuell)
    MeldungsDialog(Format(_("Die installierte Version von %s und die Datenbank sind auf dem aktuellen Stand."),
                          {Pfade().Konfigurator.ProgrammName}),
                   mtInformation, mbOKOnly, 0, mbOK);
}
