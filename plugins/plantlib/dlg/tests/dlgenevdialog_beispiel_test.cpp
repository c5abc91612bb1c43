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
#include "plugins/plantlib/dlg/enevframerandbedingungen.h"
#include "plugins/plantlib/dlg/enevframesimulation.h"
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

  // The example's single store in the small default building: no buffer
  // rows until the building is large.
  dialog.schalteUm(EnEVSeite::Randbedingungen);
  auto& r = *dynamic_cast<TEnEVFrameRandbedingungen*>(dialog.Seite(EnEVSeite::Randbedingungen));
  EXPECT_EQ(r.LBL_Heizungsunterstuetzung->text(), "nein");
  QTableWidget& grid = *r.GR_Randbedingungen;
  EXPECT_EQ(grid.rowCount(), 11);
  EXPECT_EQ(grid.verticalHeaderItem(7)->text(), "Spez. WaErmekapazitaEt");
  modell.Gebaeude().BeheizteWohnflaeche = 1000;
  dialog.zeigeModell(modell);
  EXPECT_EQ(grid.rowCount(), 13);
  EXPECT_EQ(grid.verticalHeaderItem(12)->text(), "Pufferspeicher, taEglicher Energieverlust");

  auto& s = *dynamic_cast<TEnEVFrameSimulation*>(dialog.Seite(EnEVSeite::Simulation));
  dialog.schalteUm(EnEVSeite::Simulation);
  EXPECT_TRUE(s.LBL_KeineErgebnisse->isVisible());
}

}  // namespace
