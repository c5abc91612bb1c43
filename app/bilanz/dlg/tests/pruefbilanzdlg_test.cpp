// The check table's window: the evaluation when shown, saving the sheet
// through the file dialog, and the clipboard.
#include "app/bilanz/dlg/pruefbilanzdlg.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/bilanz/tests/bilanzsaetze.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/tests/uitest.h"

namespace {

class PruefbilanzDlgTest : public UiTest {
 protected:
  void TearDown() override {
    // The opener set in the test captures locals of its body by reference; replacing it here keeps
    // a later dialog from calling it after they are gone.
    SetzeDialogOeffner({});
    UiTest::TearDown();
  }
};

TEST_F(PruefbilanzDlgTest, ShowsTheEvaluationSavesAndCopies) {
  TDlgBilanz_AltQS dialog;
  dialog.Tabelle().Speicherordner = ordner.string();
  dialog.Tabelle().NeueSpalte("Vorlage A", "A1");
  // 600e3 / 1000 is entered as 600. The name contains "ol", so the whole supply counts as solar
  // and the coverage is 100 * 600 / 600 = 100.00.
  dialog.Tabelle().TrageErgebnisEin(BilanzErgebnis("Solar an Speicher", "E-Sol", 200, 600e3));
  dialog.FormShow();
  auto& gitter = *dialog.findChild<QTableWidget*>("StringGrid1");
  // Two heading rows, twelve evaluation rows and one result row. The check is fatal because item()
  // returns null outside the table and is dereferenced below.
  ASSERT_EQ(gitter.rowCount(), 15);
  EXPECT_EQ(gitter.item(2, 1)->text().toStdString(), "Deckung [%]");
  EXPECT_EQ(gitter.item(2, 2)->text().toStdString(), "100.00");

  std::string gezeigt;
  SetzeDialogOeffner([&](QDialog& d) {
    auto& datei = dynamic_cast<QFileDialog&>(d);
    gezeigt = d.objectName().toStdString();
    EXPECT_EQ(datei.directory().absolutePath().toStdString(), ordner.string());
    datei.selectFile(QString::fromStdString(pfad("Pruefung.xlsx")));
    return QDialog::Accepted;
  });
  dialog.findChild<QPushButton*>("Button1")->click();
  EXPECT_EQ(gezeigt, "SaveDialog1");
  EXPECT_TRUE(std::filesystem::is_regular_file(pfad("Pruefung.xlsx")));

  dialog.findChild<QPushButton*>("Button2")->click();
  // The apostrophe comes from NeueSpalte, which puts it before the second heading.
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Variante\tErgebnisse\tVorlage A\nSystem\tErgebnisse\t'A1\n"));
}

}  // namespace
