#include "plugins/poollib/dlg/pooldialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/poollib/dlg/schwimmbaddlg.h"

void RegistrierePooldialoge() { RegistriereKomponentendialog("TSchwimmbadDlg", ZeigeSchwimmbadDlg); }
