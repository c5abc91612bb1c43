// The weather picker on a temporary weather folder: the rows of the chosen
// country, the settings' country when none matches, copying and the jump
// by a typed character.
#include "plugins/presetlib/dlg/wetterdateiladendlg.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/tests/testordner.h"
#include "plugins/wetterdateien/wetterkomp2.h"

namespace {

const std::string Wetterdatei = std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv";

class WetterDateiladenDlgTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    m_temp = Pfade().Temppfad;
    Pfade().Temppfad = pfad("cache/");
    TWetterKomp2 speicher;
    const std::string zeile = speicher.KatalogZeileWetterdatei(Wetterdatei);
    code = LiesFeld(zeile, 3, '\t');
    ASSERT_FALSE(code.empty());
    for (const char* name : {"wetter/nord/Berg.wbv", "wetter/nord/Au.wbv", "wetter/sued/Bach.wbv"}) {
      std::filesystem::create_directories(std::filesystem::path(pfad(name)).parent_path());
      std::filesystem::copy_file(Wetterdatei, pfad(name));
    }
    parameter.Ordner = pfad("wetter/");
    parameter.Laenderdatei = schreibe("laender.deu", "DEU=Deutschland\n" + code + "=Testland\n");
    parameter.Einstellungsdatei = pfad("klima_auswahl_land.ini");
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
  TWetter_DateiladenDlg leer(parameter);
  EXPECT_EQ(leer.Grid->rowCount(), 0);  // "DEU" by default, and no German file
  EXPECT_EQ(IniLiesString(parameter.Einstellungsdatei, "LaenderFilter", "SelectedCountry", ""), code);

  TWetter_DateiladenDlg dialog(parameter);
  ASSERT_EQ(dialog.Grid->rowCount(), 3);
  EXPECT_EQ(dialog.Grid->item(0, 16)->text().toStdString(), "Au.wbv");
  EXPECT_EQ(dialog.Grid->item(1, 15)->text().toStdString(), pfad("wetter/sued"));
  EXPECT_EQ(dialog.CBLaenderauswahl->currentText().toStdString(), "Testland");
  EXPECT_TRUE(dialog.Grid->isColumnHidden(2));
  EXPECT_FALSE(dialog.Grid->isColumnHidden(0));
  EXPECT_EQ(dialog.GewaehlteDatei(), pfad("wetter/nord/Au.wbv"));

  dialog.show();
  QTest::keyClick(dialog.Grid, Qt::Key_B);
  EXPECT_EQ(dialog.Grid->currentRow(), 1);
  EXPECT_EQ(dialog.GewaehlteDatei(), pfad("wetter/sued/Bach.wbv"));
  QTest::keyClick(dialog.Grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QApplication::clipboard()->text().endsWith("\tBach.wbv")) << QApplication::clipboard()->text().toStdString();
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

}  // namespace
