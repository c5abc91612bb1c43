#include "plugins/plantlib/dlg/plantdialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"

void RegistrierePlantdialoge() { RegistriereKomponentendialog("TSATypADlg", ZeigeSATypADlg); }
