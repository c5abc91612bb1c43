// The energy balance window driven offscreen: the table and its hidden
// columns, the diagram of the flow list, copy, print and close.
#include "app/bilanz/dlg/bilanzdlg.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/bilanz/tests/bilanzsaetze.h"
#include "foundation/berichte/tests/merkendeanzeige.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/ui/tests/uitest.h"

namespace {

// Gives each test a fresh balance window on an empty project, with its unit list written to the
// test's own folder. A test enters records or leaves the table empty, shows the window or calls
// FormShow itself, then finds the widgets by object name and reads them. Messages are collected in
// meldungen instead of being answered by hand. The paths, the quality mode and the report display
// are global, so TearDown destroys the window first and then resets them for the next test.
class BilanzDlgTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Pfade().Temppfad = pfad("");
    dialog = std::make_unique<TBilanzDlg>(nullptr, projekt);
    dialog->resize(892, 572);
    dialog->Tabelle().InitTabelle("Anlage 1", schreibe("bilanzeinheiten.txt", BilanzEinheiten));
  }
  void TearDown() override {
    dialog.reset();
    SetzeBerichtanzeige(nullptr);
    Pfade().Temppfad.clear();
    Pfade().Qualitaetsmodus = false;
    UiTest::TearDown();
  }
  QTableWidget& gitter() { return *dialog->findChild<QTableWidget*>("grid"); }
  // The right end of the bands furthest to the right.
  int32_t rechtesEnde() const {
    // Stays 0 when there are no bands; the diagram itself must exist, so call this only after a
    // showing with records.
    int32_t rechts = 0;
    for (const auto& b : *dialog->Diagramm()->Baender()) rechts = std::max(rechts, b->Daten.right);
    return rechts;
  }

  Projekt projekt;
  std::unique_ptr<TBilanzDlg> dialog;
};

TEST_F(BilanzDlgTest, ShowsTheTableAndTheDiagramOfItsRows) {
  FuelleBeispielbilanz(dialog->Tabelle());
  dialog->show();
  QApplication::processEvents();
  QTableWidget& g = gitter();
  ASSERT_EQ(g.rowCount(), static_cast<int>(dialog->Tabelle().Zeilen().size()));
  // The rows fit beside the vertical scroll bar: the unit column is whole.
  ASSERT_TRUE(g.verticalScrollBar()->isVisible());
  int breite = 0;
  // Hidden columns count as 0, so only what the user sees has to fit the viewport.
  for (int s = 0; s < g.columnCount(); ++s) breite += g.isColumnHidden(s) ? 0 : g.columnWidth(s);
  EXPECT_LE(breite, g.viewport()->width());
  EXPECT_EQ(g.columnCount(), 7);
  EXPECT_EQ(g.item(9, 1)->text().toStdString(), "Einstrahlung auf die BezugsflaEche");
  EXPECT_TRUE(g.item(9, 4)->textAlignment() & Qt::AlignRight);
  EXPECT_TRUE(g.isColumnHidden(3));
  EXPECT_TRUE(g.isColumnHidden(6));
  ASSERT_NE(dialog->Diagramm(), nullptr);
  ASSERT_NE(dialog->Diagramm()->Baender(), nullptr);
  EXPECT_EQ(dialog->Diagramm()->Baender()->size(), 10u);
  EXPECT_TRUE(meldungen.Nachrichten.empty());
  // A second showing adds no second set of key figures.
  const size_t zeilen = dialog->Tabelle().Zeilen().size();
  dialog->FormShow();
  EXPECT_EQ(dialog->Tabelle().Zeilen().size(), zeilen);

  dialog->findChild<QPushButton*>("kopieren1")->click();
  const QString text = QApplication::clipboard()->text();
  // The copy holds all seven columns, including 3 and 6, which the grid hides; column 3 has an
  // empty heading, hence the two tabs in a row.
  EXPECT_TRUE(text.startsWith("Typ\tBezeichnung\tAbkuErzung\t\tAnlage: Anlage 1\tEinheit\tFuEr Sankey in Wh\n"));
  // The last column repeats the energy in Wh: 5000 kWh × 1000 = 5000000.00.
  EXPECT_TRUE(text.contains(" +\tEinstrahlung auf die BezugsflaEche\tG Bezug\t198\t5000\tkWh\t5000000.00\n"));

  // Closing ends the window with result 1 and also drops the diagram, so Diagramm() is null
  // afterwards.
  dialog->findChild<QPushButton*>("OKBtn")->click();
  EXPECT_EQ(dialog->result(), 1);
  EXPECT_EQ(dialog->Diagramm(), nullptr);
}

// A system whose losses exceed its inputs (its content fell) is drawn
// whole inside the paint box, at every size, and when printed.
TEST_F(BilanzDlgTest, LossesAboveTheInputsStayInsideThePaintBox) {
  FuelleBeispielbilanz(dialog->Tabelle());
  // Entered before the window is shown, so the first layout already has to cope with the oversized
  // loss.
  dialog->Tabelle().TrageEnergieEin(BilanzErgebnis("Verluste Gesamt", "V-Ges", 201, 20000000), 201);
  dialog->show();
  dialog->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
  const QWidget& box = *dialog->findChild<QWidget*>("PaintBox1");
  // The starting size, a smaller and a larger one; processEvents lets the resize reach the paint
  // box before the extent is read.
  for (const QSize groesse : {QSize(892, 572), QSize(600, 400), QSize(1400, 900)}) {
    dialog->resize(groesse);
    QApplication::processEvents();
    // Stops the test here if nothing was laid out, since the next line dereferences the optional.
    ASSERT_NE(dialog->Diagramm()->Umfang(), std::nullopt);
    const TRechteck u = *dialog->Diagramm()->Umfang();
    EXPECT_TRUE(u.Left >= 0 && u.Top >= 0 && u.Right <= box.width() && u.Bottom <= box.height())
        << groesse.width() << ": " << u.Bottom << " in " << box.height();
  }
}

TEST_F(BilanzDlgTest, QualityModeShowsGroupAndWhColumns) {
  // Set before FormShow, which is called directly: column visibility can be read without the
  // window being on screen.
  Pfade().Qualitaetsmodus = true;
  dialog->FormShow();
  EXPECT_FALSE(gitter().isColumnHidden(3));
  EXPECT_FALSE(gitter().isColumnHidden(6));
}

TEST_F(BilanzDlgTest, AListTheDiagramCannotReadLeavesTheTableAlone) {
  dialog->FormShow();  // no records: the diagram has no inputs
  EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"Datalist leer?"});
  dialog->resize(600, 400);
  // Qt holds back the resize event of a window that was never shown, so the handler is called by
  // hand.
  dialog->FormResize();
  EXPECT_EQ(meldungen.Nachrichten.size(), 1u);  // no box from a resize
  // The first entry has the word "viel" where the last has the number 1; the list is refused with
  // a message and no diagram is left.
  dialog->SetzeFlussliste({{"++", "G", "viel"}, {"=", "", ""}, {"=", "", ""}, {"->>", "W", "1"}});
  EXPECT_EQ(meldungen.Nachrichten.back(), "Fehler in den Daten der Bilanzliste zur erstellung des Senkey Diagrams");
  EXPECT_EQ(dialog->Diagramm(), nullptr);
}

TEST_F(BilanzDlgTest, PrintSavesThePictureLaidOutForItsSize) {
  TMerkendeAnzeige anzeige;
  // The display is a local object that is gone before TearDown runs, which is why TearDown sets
  // the pointer back to null.
  SetzeBerichtanzeige(&anzeige);
  FuelleBeispielbilanz(dialog->Tabelle());
  dialog->show();
  dialog->resize(1400, 900);
  dialog->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
  QApplication::processEvents();
  // Measured before printing, to compare with the screen layout afterwards.
  const int32_t amBildschirm = rechtesEnde();
  dialog->findChild<QPushButton*>("drucken1")->click();
  // The picture lands in the test folder because SetUp pointed Temppfad there.
  const std::string bild = pfad("senkeyGraf.png");
  ASSERT_TRUE(std::filesystem::exists(bild));
  std::ifstream strom(bild, std::ios::binary);
  char kopf[4] = {};
  strom.read(kopf, 4);
  // A PNG file starts with one non-text byte followed by the letters PNG, so the comparison skips
  // the first byte.
  EXPECT_EQ(std::string(kopf + 1, 3), "PNG");
  QImage gelesen(QString::fromStdString(bild));
  // The picture has its own size although the window is 1400 by 900.
  EXPECT_EQ(gelesen.size(), QSize(720, 450));
  // The report refers to the picture by its path, so the file has to exist when the report is
  // displayed.
  EXPECT_NE(anzeige.Xml.find("Wert=\"" + bild + "\" Typ=\"LL_DRAWING\""), std::string::npos);
  EXPECT_NE(anzeige.Xml.find("Wert1=\"Einstrahlung auf die BezugsflaEche\""), std::string::npos);
  // The paint box keeps its own layout.
  EXPECT_EQ(rechtesEnde(), amBildschirm);
  // Gives the check above its force: bands reaching past 720 could not come from a layout made for
  // the 720 wide picture.
  EXPECT_GT(amBildschirm, 720);
}

}  // namespace
