// The energy-saving regulation dialog on the bundled type-A example: its
// snapshot with the defaults of a new module, both norm calculations done.
#include <QLabel>
#include <QTableWidget>
#include <cstring>

#include <gtest/gtest.h>

#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/plantlib/dlg/dlgenevdialog.h"
#include "plugins/plantlib/dlg/enevframegebaeude.h"
#include "plugins/plantlib/dlg/enevframeheizung.h"
#include "plugins/plantlib/dlg/enevframewarmwasser.h"
#include "plugins/plantlib/enev/enevanlagenkopie.h"
#include "plugins/plantlib/enev/enevmodell.h"

namespace {

using EnEVDialogBeispielTest = BeispielUmgebung;

TEST_F(EnEVDialogBeispielTest, TheTypeAExampleOnThePages) {
  EnEVModell modell(ErfasseEnEVSolaranlage(*anlage), EnEVStandardparameter());
  modell.Standard().rechne();
  modell.Planung().rechne();
  TDlgEnEVDialog dialog;
  dialog.show();
  dialog.zeigeModell(modell);
  EnEVParameterblock vorher = EnEVStandardparameter(), danach = vorher;
  modell.schreibeParameter(vorher);
  dialog.uebernehmeModell(modell);
  modell.schreibeParameter(danach);
  EXPECT_EQ(std::memcmp(&vorher, &danach, sizeof vorher), 0);

  auto& g = *dynamic_cast<TEnEVFrameGebaeude*>(dialog.Seite(EnEVSeite::Gebaeude));
  EXPECT_EQ(g.LBL_Nettogrundflaeche->text(), "176 mQUU");
  auto& w = *dynamic_cast<TEnEVFrameWarmwasser*>(dialog.Seite(EnEVSeite::Warmwasser));
  EXPECT_EQ(w.GR_Warmwasser->item(12, 0)->text(), "2,112");
  EXPECT_NE(w.LBL_Erlaeuterung->text().indexOf("von 125 Litern pro Tag"), -1);
  dialog.schalteUm(EnEVSeite::Heizung);
  auto& h = *dynamic_cast<TEnEVFrameHeizung*>(dialog.Seite(EnEVSeite::Heizung));
  EXPECT_TRUE(h.PN_KeineHeizung->isVisible());
}

}  // namespace
