#include "plugins/storagelib/dlg/speicherdialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/storagelib/dlg/wwspeicherdlg.h"

void RegistriereSpeicherdialoge() {
  RegistriereKomponentendialog("TStdWWSpeicherDlg", ZeigeStdWWSpeicherDlg);
}
