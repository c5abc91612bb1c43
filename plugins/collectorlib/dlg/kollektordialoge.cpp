#include "plugins/collectorlib/dlg/kollektordialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/collectorlib/dlg/kollektordialogbuilder.h"
#include "plugins/collectorlib/dlg/kollektorfeld2wtdlg.h"
#include "plugins/collectorlib/dlg/kollektorfeldsb1dlg.h"
#include "plugins/collectorlib/dlg/kollektorfelddlg.h"
#include "plugins/collectorlib/dlg/kollkreisdlg.h"
#include "plugins/collectorlib/dlg/kollschwerkraftdlg.h"
#include "plugins/collectorlib/dlg/kollektorkreis06dlg.h"
#include "plugins/collectorlib/dlg/roehrenkollektordlg.h"
#include "plugins/collectorlib/dlg/solarkreisdlg.h"
#include "plugins/collectorlib/dlg/stdkollektordlg.h"
#include "plugins/collectorlib/dlg/waermenetzdlg.h"
#include "plugins/collectorlib/dlg/schattendlg.h"

namespace {

struct TDialogeintrag {
  const char* Dialogklasse;
  TKomponentendialog Oeffner;
};

// One line per dialog.
const TDialogeintrag Kollektordialoge[] = {
    {"TFlachkollektordlg", ZeigeFlachkollektordlg},
    {"TRoehrenKollektordlg", ZeigeRoehrenKollektordlg},
    {"TKollkreisdlg", ZeigeKollkreisdlg},
    {"TKollektorfeldDlg", ZeigeKollektorfeldDlg},
    {"TKollektorfeld2WTDlg", ZeigeKollektorfeld2WTDlg},
    {"TKollektorkreis06Dlg", ZeigeKollektorkreis06Dlg},
    {"TSolarkreisDlg", ZeigeSolarkreisDlg},
    {"TKollektorfeldSB1Dlg", ZeigeKollektorfeldSB1Dlg},
    {"Twaermenetzdlg", ZeigeWaermenetzdlg},
    {"TKollSchwerkraftDlg", ZeigeKollSchwerkraftDlg},
    {"TSchattenDlg", ZeigeSchattenDlg},
};

std::shared_ptr<TAbstractParameterDialogBuilder> kollektorbuilder() {
  return std::make_shared<TCollectorDialogBuilder>();
}

}  // namespace

void RegistriereKollektordialoge() {
  for (const TDialogeintrag& d : Kollektordialoge) RegistriereKomponentendialog(d.Dialogklasse, d.Oeffner);
  RegistriereProduktbuilder("TCollectorDialogBuilder", kollektorbuilder);
}
