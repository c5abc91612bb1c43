// The weather picker on a temporary weather folder: the rows of the chosen
// country, the settings' country when none matches, copying and the jump
// by a typed character.
#include "plugins/presetlib/dlg/wetterdateiladendlg.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/tests/testordner.h"
#include "plugins/wetterdateien/wetterkomp2.h"
#include "plugins/wetterdateien/wetterverwaltung.h"

namespace {

// Runs the weather picker against three copies of one bundled weather file, spread over two
// subfolders of a temporary folder. SetUp takes the country code from the file's catalogue line
// and writes a country list that names it, so the expected rows follow from the file itself. The
// dialogs of a test affect each other through the shared settings file, where the selected country
// is kept. File choosers are answered by functions from waehle, installed with SetzeDialogOeffner,
// and messages are checked in a recorded list.
std::string lies(const std::string& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

const std::string Wetterdatei = std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv";

class WetterDateiladenDlgTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    // The temporary path is shared by everything that asks Pfade(), so the old value is kept for
    // TearDown and the cache moves into the test's own folder.
    m_temp = Pfade().Temppfad;
    Pfade().Temppfad = pfad("cache/");
    TWetterKomp2 speicher;
    const std::string zeile = speicher.KatalogZeileWetterdatei(Wetterdatei);
    // Field 3 of the tab-separated catalogue line is the country code that the picker filters by.
    // If it were empty, the assertion below would end SetUp and the test body would not run.
    code = LiesFeld(zeile, 3, '\t');
    ASSERT_FALSE(code.empty());
    for (const char* name : {"wetter/nord/Berg.wbv", "wetter/nord/Au.wbv", "wetter/sued/Bach.wbv"}) {
      // The folder "nord" is requested twice, which create_directories accepts. copy_file throws
      // if its target exists, so the names must differ.
      std::filesystem::create_directories(std::filesystem::path(pfad(name)).parent_path());
      std::filesystem::copy_file(Wetterdatei, pfad(name));
    }
    parameter.Ordner = pfad("wetter/");
    // DEU is in the list although no file belongs to it. This makes the default country a known
    // one without rows.
    parameter.Laenderdatei = schreibe("laender.deu", "DEU=Deutschland\n" + code + "=Testland\n");
    parameter.Einstellungsdatei = pfad("klima_auswahl_land.ini");
    // One flag per column, 0 to 16. Column 2 is 0 and therefore hidden; column 15, the folder, is
    // hidden too, but its cells are still filled and the tests read them.
    parameter.Spaltensichtbar = {1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1};
    parameter.Sortierspalte = 16;  // by file name
  }
  void TearDown() override {
    Pfade().Temppfad = m_temp;
    TestMitOrdner::TearDown();
  }
  std::string code;
  TDateiLadenParams parameter;

 private:
  std::string m_temp;
};

TEST_F(WetterDateiladenDlgTest, WithoutAFileOfTheCountryTheSettingsTakeTheLastOnesAndThenItShows) {
  // No settings file exists yet, so this dialog starts with the default country and stays empty.
  // Its lasting effect is the country code it writes, which the next dialog reads when it is
  // built.
  TWetter_DateiladenDlg leer(parameter);
  EXPECT_EQ(leer.Grid->rowCount(), 0);  // "DEU" by default, and no German file
  EXPECT_EQ(IniLiesString(parameter.Einstellungsdatei, "LaenderFilter", "SelectedCountry", ""), code);

  TWetter_DateiladenDlg dialog(parameter);
  ASSERT_EQ(dialog.Grid->rowCount(), 3);
  // Sorted by file name the rows are Au, Bach, Berg, so row 1 is the file from "sued" although it
  // was copied last.
  EXPECT_EQ(dialog.Grid->item(0, 16)->text().toStdString(), "Au.wbv");
  EXPECT_EQ(dialog.Grid->item(1, 15)->text().toStdString(), pfad("wetter/sued"));
  EXPECT_EQ(dialog.CBLaenderauswahl->currentText().toStdString(), "Testland");
  EXPECT_TRUE(dialog.Grid->isColumnHidden(2));
  EXPECT_FALSE(dialog.Grid->isColumnHidden(0));
  // No row has been set by the test: the picker starts with its first row chosen.
  EXPECT_EQ(dialog.GewaehlteDatei(), pfad("wetter/nord/Au.wbv"));

  dialog.show();
  // From row 0 (Au) the typed B goes to the first name that starts with it, Bach in row 1, and not
  // to Berg in row 2.
  QTest::keyClick(dialog.Grid, Qt::Key_B);
  EXPECT_EQ(dialog.Grid->currentRow(), 1);
  EXPECT_EQ(dialog.GewaehlteDatei(), pfad("wetter/sued/Bach.wbv"));
  QTest::keyClick(dialog.Grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QApplication::clipboard()->text().endsWith("\tBach.wbv")) << QApplication::clipboard()->text().toStdString();
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// The country list the build ships: ISO alpha-3 codes, named in German
// when iso-codes brings its German catalogue.
TEST(Laenderliste, TheShippedListNamesTheCountriesByTheirCodes) {
  TAufzeichnendeMeldungen meldungen;
  // This test has no fixture, so it installs its own recorder. The recorder lives on the stack and
  // must be replaced by the previous output before the function ends.
  TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&meldungen);
  TWetterverwaltung verwaltung(std::string(QUEL_PROGRAMM_DIR) + "/bin/_countrycodes.deu");
  verwaltung.LadeLaender();
  SetzeMeldungsAusgabe(vorher);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  // Which names to expect depends on the machine: with the German catalogue installed DEU must
  // read "Deutschland", otherwise "Germany".
  const bool deutsch = std::filesystem::exists("/usr/share/locale/de/LC_MESSAGES/iso_3166-1.mo");
  struct Fall {
    const char* code;
    const char* deutsch;
    const char* englisch;
  };
  // The lower-case "ita" shows that the lookup ignores case.
  for (const Fall& f : {Fall{"DEU", "Deutschland", "Germany"}, Fall{"ita", "Italien", "Italy"},
                        Fall{"BOL", "Bolivien", "Bolivia"}}) {
    std::string name;
    EXPECT_TRUE(verwaltung.LaenderName(f.code, name)) << f.code;
    EXPECT_EQ(name, deutsch ? f.deutsch : f.englisch);
  }
  std::string name;
  EXPECT_FALSE(verwaltung.LaenderName("XYZ", name));
}

// The file dialogs answered by the test: the files to choose, or none.
TDialogOeffner waehle(std::vector<std::string> dateien) {
  // The list is captured by value because the returned function is called long after waehle has
  // ended. The reference cast throws if a dialog other than a file chooser is opened.
  return [dateien](QDialog& d) {
    auto& dialog = dynamic_cast<QFileDialog&>(d);
    if (dateien.empty()) return int(QDialog::Rejected);
    if (dateien.size() == 1) {
      dialog.selectFile(QString::fromStdString(dateien.front()));
    } else {
      // Several files of one folder, as the dialog's line takes them.
      dialog.setDirectory(QString::fromStdString(std::filesystem::path(dateien.front()).parent_path().string()));
      // Each name is quoted and they are joined by blanks, as in "Neu.wbv" "Alt.wbv". The folder
      // is set separately, so all files must lie in the folder of the first.
      QStringList namen;
      for (const std::string& datei : dateien)
        namen << "\"" + QString::fromStdString(std::filesystem::path(datei).filename().string()) + "\"";
      dialog.selectFile(namen.join(' '));
    }
    return int(QDialog::Accepted);
  };
}

TEST_F(WetterDateiladenDlgTest, ImportCopiesAskingBeforeOverwritingAndExportCopiesTheChosenFile) {
  // With the country already in the settings, the first dialog built here lists the three files at
  // once.
  IniSchreibeString(parameter.Einstellungsdatei, "LaenderFilter", "SelectedCountry", code);
  std::filesystem::create_directories(pfad("wetter/_UserFiles"));
  std::filesystem::create_directories(pfad("export"));
  // Neither folder exists, and the buttons that would need them are hidden.
  TWetter_DateiladenDlg ohne(parameter, pfad("fehlt"), pfad("fehlt2"));
  EXPECT_TRUE(ohne.HTMLButtonimport->isHidden());
  EXPECT_TRUE(ohne.HTMLButtonExport->isHidden());

  TWetter_DateiladenDlg dialog(parameter, pfad("export"), pfad("wetter/_UserFiles"));
  EXPECT_FALSE(dialog.HTMLButtonimport->isHidden());
  EXPECT_FALSE(dialog.HTMLButtonExport->isHidden());
  ASSERT_EQ(dialog.Grid->rowCount(), 3);
  std::filesystem::copy_file(Wetterdatei, pfad("Neu.wbv"));
  // Both files are created after the dialog has read the folder. Alt.wbv therefore appears only
  // when the import reloads the list.
  std::filesystem::copy_file(Wetterdatei, pfad("wetter/_UserFiles/Alt.wbv"));
  schreibe("Alt.wbv", "andere Bytes");
  // A single answer is enough: Neu.wbv has no namesake in the target folder and is copied without
  // a question, while Alt.wbv has one and is refused.
  meldungen.Antworten = {mrNo};
  TDialogOeffner alt = SetzeDialogOeffner(waehle({pfad("Neu.wbv"), pfad("Alt.wbv")}));
  dialog.HTMLButtonimport->click();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Die Datei: " + pfad("wetter/_UserFiles/Alt.wbv") +
                                             "\r\nexistiert bereits. Soll Sie uEberschrieben werden?");
  // Three rows from SetUp plus Neu.wbv and Alt.wbv make five.
  EXPECT_EQ(dialog.Grid->rowCount(), 5);  // the imported file and the one there before
  EXPECT_EQ(lies(pfad("wetter/_UserFiles/Alt.wbv")), lies(Wetterdatei));  // No kept it

  dialog.Grid->setCurrentCell(0, 0);
  const std::string gewaehlt = dialog.GewaehlteDatei();
  // The returned opener is dropped on purpose, since it is the test's own. The original one stays
  // in alt until the end.
  SetzeDialogOeffner(waehle({pfad("export/Kopie.wbv")}));
  dialog.HTMLButtonExport->click();
  EXPECT_EQ(lies(pfad("export/Kopie.wbv")), lies(gewaehlt));

  // "Datei Laden" takes a file from anywhere and closes.
  SetzeDialogOeffner(waehle({pfad("Neu.wbv")}));
  dialog.show();
  dialog.BtnExtWetterdaten->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The file lies outside the weather folder and has no row, so the result comes from the file
  // chooser and not from the grid's current row.
  EXPECT_EQ(dialog.GewaehlteDatei(), pfad("Neu.wbv"));
  SetzeDialogOeffner(alt);
}

}  // namespace
