// The comparison window: the grid of two crafted variants with a picture,
// copy and report in the order of moved columns.
#include "app/vergleich/dlg/variantenvergleichdlg.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "app/vergleich/tests/vergleichsfaelle.h"
#include "foundation/berichte/tests/berichtumgebung.h"

namespace {

class VariantenvergleichDlgTest : public BerichtUmgebung {
 protected:
  void SetUp() override {
    BerichtUmgebung::SetUp();
    SetzeBerichtanzeige(&anzeige);
    // A picture taller than its cell, and none for the second variant.
    QImage bild(600, 400, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    bild.save(QString::fromStdString(Pfade().Temppfad + "Bild1.bmp"), "BMP");
    nord = Warmwasseranlage("Nord");
    sued = Warmwasseranlage("Sued");
    sued->Heizungohne = false;
    liste = {{Pfade().Temppfad + "Bild1.bmp", nord.get()}, {Pfade().Temppfad + "Bild2.bmp", sued.get()}};
  }
  TMerkendeAnzeige anzeige;
  std::unique_ptr<TMainInfo> nord, sued;
  TVergleichsliste liste;
};

TEST_F(VariantenvergleichDlgTest, TheGridShowsTheFilledRowsAndThePictureInItsRow) {
  Tvariantenvergleichdlg dialog(nullptr, projekt);
  dialog.FuelleTabelle(liste);
  QTableWidget& gitter = *dialog.AdvGrid();
  ASSERT_EQ(gitter.columnCount(), 3);
  ASSERT_EQ(gitter.rowCount(), 63);
  EXPECT_EQ(gitter.item(0, 1)->text(), "Nord");
  EXPECT_TRUE(gitter.item(5, 0)->font().bold());
  EXPECT_EQ(gitter.item(9, 0)->text(), "VORGABEN HEIZUNG");
  EXPECT_FALSE(gitter.isRowHidden(9));
  EXPECT_TRUE(gitter.isRowHidden(13));  // no pool
  EXPECT_EQ(gitter.rowHeight(2), Tvariantenvergleichdlg::Bildhoehe);
  auto* bild = qobject_cast<QLabel*>(gitter.cellWidget(2, 1));
  ASSERT_NE(bild, nullptr);
  const QPixmap gezeigt = bild->pixmap();
  EXPECT_LE(gezeigt.height(), Tvariantenvergleichdlg::Bildhoehe);
  EXPECT_NEAR(gezeigt.width() * 400.0 / gezeigt.height(), 600, 3);  // its proportions kept
  EXPECT_GE(gitter.columnWidth(1), gezeigt.width());
  EXPECT_EQ(gitter.cellWidget(2, 2), nullptr);
}

TEST_F(VariantenvergleichDlgTest, CopyAndReportTakeTheColumnsAsShown) {
  Tvariantenvergleichdlg dialog(nullptr, projekt);
  dialog.FuelleTabelle(liste);
  dialog.AdvGrid()->horizontalHeader()->moveSection(2, 1);
  dialog.kopieren1Click();
  const QString text = QApplication::clipboard()->text();
  EXPECT_TRUE(text.startsWith("Variantenbezeichnung\tSued\tNord\r\n")) << text.left(60).toStdString();
  dialog.drucken1Click();
  EXPECT_NE(anzeige.Xml.find("Name1=\"Zwischentitel2\" Wert1=\"Sued\""), std::string::npos);
  // Each picture stays with its variant.
  EXPECT_NE(anzeige.Xml.find("Name1=\"Bild2\" Wert1=\"" + Pfade().Temppfad + "Bild2.bmp\""), std::string::npos);
}

}  // namespace
