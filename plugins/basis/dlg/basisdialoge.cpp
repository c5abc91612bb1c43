/*
 * Enters the base's dialogs by name in the table of component dialogs and gives openers their
 * shared steps. An opener asks FensterMoeglich before it creates a dialog, because a QWidget needs
 * a running QApplication; a parameter dialog is then bound through BindeDialog and shown.
 */
#include "plugins/basis/dlg/basisdialoge.h"

#include <QApplication>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/datenimportdaten.h"
#include "plugins/basis/dlg/auslegungshilfedlg.h"
#include "plugins/basis/dlg/datenimportdlg.h"
#include "plugins/basis/dlg/komponentenauswahl.h"
#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/basis/dlg/stdkompdlg.h"

namespace {

constexpr int32_t ModusNavigation = -10;
constexpr int32_t ModusVariation = -99;

}  // namespace

void RegistriereBasisdialoge() {
  RegistriereKomponentendialog("Tstdkompdlg", ZeigeStdkompdlg);
  RegistriereKomponentendialog("TDlgComponentSelection", ZeigeKomponentenauswahl);
  RegistriereKomponentendialog(Datenimportdialog, ZeigeDatenimportDlg);
  RegistriereKomponentendialog("TAuslegungshilfeDlg", ZeigeAuslegungshilfeDlg);
}

bool FensterMoeglich(int32_t& code) {
  // A null test would not do: a program may run a plain QCoreApplication, which cannot carry
  // widgets.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) return true;
  DebugMeldung("Komponentendialog ohne laufende Fensteranwendung: abgebrochen");
  code = mrCancel;
  return false;
}

void BindeDialog(TParameterDlggross& dialog, TAbstractKomp& komponente, int32_t modus) {
  // A mode other than -10 and -99 binds the component without navigation or variation mode.
  dialog.setzeKomponente(&komponente, modus == ModusNavigation);
  if (modus == ModusVariation) dialog.setzeVariationsmodus(true);
}
