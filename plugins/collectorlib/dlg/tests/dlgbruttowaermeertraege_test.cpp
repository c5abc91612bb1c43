// The dialog of the gross heat yields: what it shows of the yields and the
// question before it prints.
#include "plugins/collectorlib/dlg/dlgbruttowaermeertraege.h"

#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "foundation/tests/testordner.h"
#include "plugins/solarbasis/bruttowaermeertrag.h"

namespace {

class DlgBruttowaermeertraegeTest : public TestMitOrdner {
 protected:
  QString zelle(int zeile, int spalte) const {
    const QTableWidgetItem* z = dialog.AdvStringGridKollektorertraege->item(zeile, spalte);
    return z ? z->text() : QString();
  }
  TDlgBruttowaermeertraege dialog{nullptr};
};

TEST_F(DlgBruttowaermeertraegeTest, WithoutTemperatureDifferencesShowsTheIrradiationOnly) {
  TBruttoHeatYield ertrag("Hamburg", {}, 45, -10, 6, "Flachkollektor F1");
  for (size_t m = 0; m < 12; ++m) ertrag.SummeVerschattet[m] = 10400.0 * static_cast<double>(m + 1);
  dialog.Zeige(ertrag);
  const QTableWidget& gitter = *dialog.AdvStringGridKollektorertraege;
  EXPECT_EQ(gitter.rowCount(), 6);
  EXPECT_EQ(gitter.columnCount(), 14);
  EXPECT_EQ(zelle(0, 1), "Globalstrahlung in kWh/mQUU");
  EXPECT_EQ(gitter.columnSpan(0, 1), 12);
  EXPECT_EQ(zelle(1, 1), "Jan");
  EXPECT_EQ(zelle(1, 13), "Jahr");
  EXPECT_EQ(zelle(2, 1), "10");
  EXPECT_EQ(zelle(2, 12), "125");
  EXPECT_EQ(zelle(2, 13), "811");
  EXPECT_TRUE(gitter.item(5, 1)->font().bold());
  EXPECT_EQ(dialog.LKollektortyp->text(), "Flachkollektor F1");
  EXPECT_EQ(dialog.LStandort->text(), "Hamburg");
  EXPECT_EQ(dialog.LAnzahl->text(), "6");
  EXPECT_EQ(dialog.LAufstellwinkel->text(), "45GGG");
  EXPECT_EQ(dialog.LAzimut->text(), "-10GGG");
  EXPECT_EQ(dialog.windowTitle(), "BruttowaErmeertraEge");
}

TEST_F(DlgBruttowaermeertraegeTest, ANegativeMonthShowsAndCountsAsZero) {
  TBruttoHeatYield ertrag("Hamburg", {20, 50}, 45, 0, 6, "F1");
  for (size_t m = 0; m < 12; ++m) ertrag.Ertraege[m] = {30000.0, m == 0 ? -4000.0 : 5000.0};
  dialog.Zeige(ertrag);
  ASSERT_EQ(dialog.AdvStringGridKollektorertraege->rowCount(), 8);
  EXPECT_EQ(zelle(6, 0), "Tm = 20");
  EXPECT_EQ(zelle(6, 13), "360");
  EXPECT_EQ(zelle(7, 0), "Tm = 50");
  EXPECT_EQ(zelle(7, 1), "0");
  EXPECT_EQ(zelle(7, 2), "5");
  EXPECT_EQ(zelle(7, 13), "55");
}

TEST_F(DlgBruttowaermeertraegeTest, PrintsOnlyAfterTheQuestionAndEndsWithOk) {
  meldungen.Antworten.push_back(mrCancel);
  dialog.ButtonPrintClick();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Soll eine Kopie des Dialogs zum Drucker gesendet werden?");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtInformation);
  dialog.ButtonOkClick();
  EXPECT_EQ(dialog.result(), mrOk);
}

}  // namespace
