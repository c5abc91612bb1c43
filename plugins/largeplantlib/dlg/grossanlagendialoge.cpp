#include "plugins/largeplantlib/dlg/grossanlagendialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/largeplantlib/dlg/dlgsagac1.h"
#include "plugins/largeplantlib/dlg/dlgsaorvatb.h"
#include "plugins/largeplantlib/sagac1.h"
#include "plugins/largeplantlib/saorvatb.h"

void RegistriereGrossanlagendialoge() {
  RegistriereKomponentendialog(DialogSAOrvatB, ZeigeSAOrvatBDlg);
  RegistriereKomponentendialog(DialogSAGAC1, ZeigeSAGAC1Dlg);
}
