/*
 * Enters the openers of the storage dialogs in the table of component dialogs, each under its
 * dialog's class name as text. The entries name functions declared in the included dialog headers,
 * so a new dialog needs its header here and a line below. The dialog library's registriereDialoge
 * calls this once it is asked to register.
 */
#include "plugins/storagelib/dlg/speicherdialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/storagelib/dlg/dlgbrenner_mod.h"
#include "plugins/storagelib/dlg/dlgexternerwt.h"
#include "plugins/storagelib/dlg/kesselrahmen.h"
#include "plugins/storagelib/dlg/kombispeichertankdlg.h"
#include "plugins/storagelib/dlg/kombispeicherwtdlg.h"
#include "plugins/storagelib/dlg/orvatspeicherdlg.h"
#include "plugins/storagelib/dlg/pufferspeicherdlg.h"
#include "plugins/storagelib/dlg/speicher03dlg.h"
#include "plugins/storagelib/dlg/wwbereiterbivdlg.h"
#include "plugins/storagelib/dlg/wwbereiterdlg.h"
#include "plugins/storagelib/dlg/wwbereitunghzgdlg.h"
#include "plugins/storagelib/dlg/wwspeicherdlg.h"

// No error is handled here: a std::exception ends the list at the failing entry, leaves the later
// dialogs unregistered and is logged by registriereDialoge.
void RegistriereSpeicherdialoge() {
  RegistriereKomponentendialog("TStdWWSpeicherDlg", ZeigeStdWWSpeicherDlg);
  RegistriereKomponentendialog("TDlgBrenner_mod", ZeigeDlgBrenner_mod);
  RegistriereKomponentendialog("TexternerWTDlg", ZeigeexternerWTDlg);
  RegistriereKomponentendialog("TPufferspeicherDlg", ZeigePufferspeicherDlg);
  RegistriereKomponentendialog("TSpeicher03Dlg", ZeigeSpeicher03Dlg);
  RegistriereKomponentendialog("TOrvatSpeicherDlg", ZeigeOrvatSpeicherDlg);
  RegistriereKomponentendialog("TKombiSpeicherTankDlg", ZeigeKombiSpeicherTankDlg);
  RegistriereKomponentendialog("TKombiSpeicherWTDlg", ZeigeKombiSpeicherWTDlg);
  RegistriereKomponentendialog("TWWBereiterBiv1Dlg", ZeigeWWBereiterBiv1Dlg);
  RegistriereKomponentendialog("TWWBereiterBiv2Dlg", ZeigeWWBereiterBiv2Dlg);
  RegistriereKomponentendialog("TWWBereiterBiv3Dlg", ZeigeWWBereiterBiv3Dlg);
  // Products are registered with a factory, not an opener: each call of the lambda makes a new
  // builder.
  RegistriereProduktbuilder("TBoilerDialogBuilder", []() -> std::shared_ptr<TAbstractParameterDialogBuilder> {
    return std::make_shared<TBoilerDialogBuilder>();
  });
  RegistriereKomponentendialog("TWWBereiterDlg", ZeigeWWBereiterDlg);
  RegistriereKomponentendialog("TWWBereitungHzgDlg", ZeigeWWBereitungHzgDlg);
}
