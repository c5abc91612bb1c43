#include "plugins/collectorlib/dlg/kollektordialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/collectorlib/dlg/kollektorfelddlg.h"
#include "plugins/collectorlib/dlg/kollkreisdlg.h"

void RegistriereKollektordialoge() {
  RegistriereKomponentendialog("TKollkreisdlg", ZeigeKollkreisdlg);
  RegistriereKomponentendialog("TKollektorfeldDlg", ZeigeKollektorfeldDlg);
}
