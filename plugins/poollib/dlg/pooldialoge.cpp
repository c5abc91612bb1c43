/*
 * Pairs each dialog name with the function that opens it, so a component's dialog can be found by
 * name without knowing its class. A dialog left out here cannot be found under its name.
 */
#include "plugins/poollib/dlg/pooldialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/poollib/dlg/dlgsasb_kombi.h"
#include "plugins/poollib/dlg/dlgsasb_mitwt.h"
#include "plugins/poollib/dlg/dlgsasb_ohnewt.h"
#include "plugins/poollib/dlg/dlgsasb_typa.h"
#include "plugins/poollib/dlg/dlgsasb_typahzg.h"
#include "plugins/poollib/dlg/dlgsasbkombifwstation.h"
#include "plugins/poollib/dlg/schwimmbaddlg.h"
#include "plugins/poollib/fwstationpool.h"

void RegistrierePooldialoge() {
  RegistriereKomponentendialog("TSchwimmbadDlg", ZeigeSchwimmbadDlg);
  RegistriereKomponentendialog("TSASB_mitWTDlg", ZeigeSASB_mitWTDlg);
  RegistriereKomponentendialog("TSAsb_ohneWTDlg", ZeigeSAsb_ohneWTDlg);
  RegistriereKomponentendialog("TSASB_TypADlg", ZeigeSASB_TypADlg);
  RegistriereKomponentendialog("TSASB_TypAHzgDlg", ZeigeSASB_TypAHzgDlg);
  // The last two names are shared constants, so a renaming reaches this table and their other
  // users together.
  RegistriereKomponentendialog(DialogSASBKombi, ZeigeSASB_KombiDlg);
  RegistriereKomponentendialog(DialogFWStationPool, ZeigeSASBKombiFWStationDlg);
}
