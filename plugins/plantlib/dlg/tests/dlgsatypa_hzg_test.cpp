// The dialog of the type-A system with space heating on a new system of
// that class, made by the program's plug-ins, with the dialog libraries
// loaded as the windowed program loads them.
#include "plugins/plantlib/dlg/dlgsatypa_hzg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/ladedialogattrappe.h"
#include "foundation/ui/dialogoeffner.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/satypa_hzg.h"

namespace {

class SATypHzgADlgTest : public AnlagenDlgUmgebung<TSATypHzgADlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage.reset(ErzeugeKomponente("Solaranlagen", "Tsatypa_hzg"));
    ASSERT_TRUE(anlage);
    anlage->init(true, "Typ A Heizung", &fenster, nullptr, 0, 0);
  }
  TAbstractKomp* puffer() { return anlage->getUnterkomponenten()[HzgPlatzPuffer].get(); }
};

// The priority is shown on its own page and written to byte 24 only; a
// cancelled dialog leaves it.
TEST_F(SATypHzgADlgTest, ThePriorityLivesOnThePageRegelungAndInByte24) {
  const std::vector<uint8_t> vorher(parameter().begin(), parameter().end());
  ASSERT_EQ(vorher[24], 1);
  zeige([&](TSATypHzgADlg& d) {
    const int seite = d.PageControl1->indexOf(d.TabRegelung);
    ASSERT_GE(seite, 0);
    EXPECT_EQ(d.PageControl1->tabText(seite).toStdString(), "Regelung");
    d.PageControl1->setCurrentIndex(seite);
    EXPECT_TRUE(d.CBWWVorrang->isVisible());
    EXPECT_TRUE(d.CBWWVorrang->isChecked());
    d.CBWWVorrang->setChecked(false);
    d.BtnAbbruch->click();
  });
  EXPECT_EQ(std::vector<uint8_t>(parameter().begin(), parameter().end()), vorher);
  zeige([&](TSATypHzgADlg& d) {
    d.CBWWVorrang->setChecked(false);
    d.BtnOK->click();
  });
  std::vector<uint8_t> erwartet = vorher;
  erwartet[24] = 0;
  EXPECT_EQ(std::vector<uint8_t>(parameter().begin(), parameter().end()), erwartet);
}

// The buffer's group shows it; a file of the buffer library replaces it and
// the system binds it again (its results carry the buffer's detail key).
TEST_F(SATypHzgADlgTest, ChoosingABufferFileReplacesTheBuffer) {
  TAbstractKomp* vorher = puffer();
  ASSERT_NE(vorher, nullptr);
  const std::string alterName = vorher->getKennungPtr()->Name.str();
  const std::string datei = pfad("Heat_Buffer_Tank/neu.kom");
  std::filesystem::create_directories(pfad("Heat_Buffer_Tank"));
  vorher->getKennungPtr()->Name = "Neuer Puffer";
  SpeichereKomponentendatei(*vorher, datei);
  vorher->getKennungPtr()->Name = alterName;

  zeige([&](TSATypHzgADlg& d) {
    EXPECT_EQ(d.GroupBox3->title().toStdString(), "Heizungspufferspeicher");
    EXPECT_EQ(d.lbezeichner3->text().toStdString(), Utf8ErsteZeichen(alterName, 30));
    EXPECT_EQ(d.Button2->text().toStdString(), "AuswaEhlen");
    ladedialogAufruf.Antwort = datei;
    d.Button2->click();
    EXPECT_EQ(d.lbezeichner3->text().toStdString(), "Neuer Puffer");
    d.BtnOK->click();
  });
  EXPECT_TRUE(ladedialogAufruf.Ordner.ends_with("Heat_Buffer_Tank/")) << ladedialogAufruf.Ordner;
  ASSERT_NE(puffer(), nullptr);
  EXPECT_EQ(puffer()->getKennungPtr()->Name.str(), "Neuer Puffer");
  EXPECT_NE(puffer()->findeErgrecKurz(KomponentenBezeichnung("WV-SP", "P", 0)), nullptr);
}

// The heat demand's button shows its picture and opens the heat demand's
// own dialog.
TEST_F(SATypHzgADlgTest, TheHeatDemandButtonOpensItsDialog) {
  const std::string knoepfe = Pfade().ButtonBitmapPfad;
  Pfade().ButtonBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/Buttonbitmap/";
  std::vector<std::string> geoeffnet;
  zeige(
      [&](TSATypHzgADlg& d) {
        EXPECT_FALSE(d.SPHeizung->icon().isNull());
        d.SPHeizung->click();
        d.BtnAbbruch->click();
      },
      [&](QDialog& d) {
        geoeffnet.push_back(d.objectName().toStdString());
        d.reject();
      });
  Pfade().ButtonBitmapPfad = knoepfe;
  EXPECT_EQ(geoeffnet, std::vector<std::string>{"THeizwaermedlg"});
}

}  // namespace
