/*
 * Binds ten dialog class names to the functions that open those dialogs, so that a dialog can be
 * looked up by its name at run time. The names are plain strings that the compiler cannot compare
 * with anything: one changed on this side only leaves its opener unfound under the old name.
 * Registering touches no widget, since just names and function pointers are handed over.
 */
#include "plugins/presetlib/dlg/presetdialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/presetlib/dlg/heizkreisdlg.h"
#include "plugins/presetlib/dlg/heizwaermedlg.h"
#include "plugins/presetlib/dlg/lastgangdlg.h"
#include "plugins/presetlib/dlg/prozesswaerme100dlg.h"
#include "plugins/presetlib/dlg/prozesswaermedlg.h"
#include "plugins/presetlib/dlg/trinkwwstationdlg.h"
#include "plugins/presetlib/dlg/wetterdlg.h"
#include "plugins/presetlib/dlg/wwetagedlg.h"
#include "plugins/presetlib/dlg/wwetagegruppedlg.h"
#include "plugins/presetlib/dlg/wwverbraucherdlg.h"

void RegistrierePresetdialoge() {
  RegistriereKomponentendialog("TLastgangDlg", ZeigeLastgangDlg);
  RegistriereKomponentendialog("TWWverbraucherDlg", ZeigeWWverbraucherDlg);
  RegistriereKomponentendialog("TWetterDlg", ZeigeWetterDlg);
  RegistriereKomponentendialog("THeizwaermedlg", ZeigeHeizwaermedlg);
  RegistriereKomponentendialog("THeizkreisdlg", ZeigeHeizkreisdlg);
  RegistriereKomponentendialog("TProzesswaermeDLG", ZeigeProzesswaermeDLG);
  RegistriereKomponentendialog("TProzesswaerme100DLG", ZeigeProzesswaerme100DLG);
  RegistriereKomponentendialog("TTrinkWWstationdlg", ZeigeTrinkWWstationdlg);
  RegistriereKomponentendialog("TTrinkWWEtagedlg", ZeigeTrinkWWEtagedlg);
  RegistriereKomponentendialog("T_DLG_WUES_TWW_Etagen", ZeigeDLG_WUES_TWW_Etagen);
}
