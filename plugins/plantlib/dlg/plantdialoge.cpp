#include "plugins/plantlib/dlg/plantdialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/dlg/dlgsatypa_hzg.h"
#include "plugins/plantlib/dlg/dlgsatypb.h"
#include "plugins/plantlib/dlg/dlgsatypb_hzg.h"

void RegistrierePlantdialoge() {
  RegistriereKomponentendialog("TSATypADlg", ZeigeSATypADlg);
  RegistriereKomponentendialog("TSATypHzgADlg", ZeigeSATypHzgADlg);
  RegistriereKomponentendialog("TSATypBDlg", ZeigeSATypBDlg);
  RegistriereKomponentendialog("TSATypBHzgDlg", ZeigeSATypBHzgDlg);
}
