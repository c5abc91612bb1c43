// The dialog of the solar system for space-heating support on the bundled
// example variant, loaded through the plug-ins, with the dialog libraries
// of the program folder.
#include "plugins/plantlib/dlg/dlgsatypa_nurhzg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/satypa_nurhzg.h"

namespace {

class SAtypANurHzgDlgTest : public AnlagenDlgUmgebung<TSAtypA_nur_HzgDlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string("TSAtypA_Nur_Hzg"));
    ASSERT_TRUE(anlage) << "no variant of the heating-only system";
  }
  TAbstractKomp* puffer() { return anlage->getUnterkomponenten()[NurHzgPlatzPuffer].get(); }
};

// The first page shows the heat demand beside the weather, no hot water;
// the components page the buffer but no hot-water store. OK with nothing
// changed leaves the parameter block as it was.
TEST_F(SAtypANurHzgDlgTest, ShowsTheHeatDemandInsteadOfHotWaterAndTheBufferAsItsTank) {
  const std::vector<uint8_t> vorher(parameter().begin(), parameter().end());
  zeige([&](TSAtypA_nur_HzgDlg& d) {
    EXPECT_FALSE(d.GbWWundZirk->isVisible());
    EXPECT_TRUE(d.GbHeizung->isVisible());
    EXPECT_EQ(d.GbHeizung->parentWidget(), d.GbWetter->parentWidget()) << "beside the weather";
    EXPECT_NEAR(d.GbHeizung->width(), d.GbWetter->width(), 2);
    d.PageControl1->setCurrentWidget(d.TabKomponenten);
    EXPECT_FALSE(d.gbLaden1->isVisible());
    EXPECT_FALSE(d.CBWWVorrang->isVisible());
    const auto* gruppe = d.findChild<QGroupBox*>("GroupBox3");
    ASSERT_NE(gruppe, nullptr);
    EXPECT_TRUE(gruppe->isVisible());
    EXPECT_EQ(gruppe->title().toStdString(), "Heizungspufferspeicher");
    EXPECT_EQ(d.findChild<QLabel*>("lbezeichner3")->text().toStdString(),
              Utf8ErsteZeichen(puffer()->getKennungPtr()->Name.str(), 30));
    EXPECT_FALSE(d.findChild<QLabel*>("lkennwerte3")->isVisible());
    d.BtnOK->click();
  });
  EXPECT_EQ(std::vector<uint8_t>(parameter().begin(), parameter().end()), vorher);
}

// "AuswaEhlen" offers the heating-buffer library; a file of it replaces the
// buffer and the system binds it again (its results carry the detail key).
TEST_F(SAtypANurHzgDlgTest, ChoosingABufferFileReplacesTheBuffer) {
  TAbstractKomp* vorher = puffer();
  ASSERT_NE(vorher, nullptr);
  const std::string alterName = vorher->getKennungPtr()->Name.str();
  const std::string datei = pfad("Heat_Buffer_Tank/neu.kom");
  std::filesystem::create_directories(pfad("Heat_Buffer_Tank"));
  vorher->getKennungPtr()->Name = "Neuer Puffer";
  SpeichereKomponentendatei(*vorher, datei);
  vorher->getKennungPtr()->Name = alterName;

  zeige([&](TSAtypA_nur_HzgDlg& d) {
    auto* auswaehlen = d.findChild<QPushButton*>("Button2");
    ASSERT_NE(auswaehlen, nullptr);
    EXPECT_EQ(auswaehlen->text().toStdString(), "AuswaEhlen");
    ladedialogAufruf.Antwort = datei;
    auswaehlen->click();
    EXPECT_EQ(d.findChild<QLabel*>("lbezeichner3")->text().toStdString(), "Neuer Puffer");
    d.BtnOK->click();
  });
  EXPECT_TRUE(ladedialogAufruf.Ordner.ends_with("Heat_Buffer_Tank/")) << ladedialogAufruf.Ordner;
  ASSERT_NE(puffer(), nullptr);
  EXPECT_EQ(puffer()->getKennungPtr()->Name.str(), "Neuer Puffer");
  EXPECT_NE(puffer()->findeErgrecKurz(KomponentenBezeichnung("WV-SP", "P", 0)), nullptr);
}

// The heat demand's button shows its picture and opens the heat demand's
// dialog; "Parameter" opens the buffer's.
TEST_F(SAtypANurHzgDlgTest, TheButtonsOpenTheHeatDemandsAndTheBuffersDialogs) {
  const std::string knoepfe = Pfade().ButtonBitmapPfad;
  Pfade().ButtonBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/Buttonbitmap/";
  std::vector<std::string> geoeffnet;
  zeige(
      [&](TSAtypA_nur_HzgDlg& d) {
        EXPECT_FALSE(d.SPHeizung->icon().isNull());
        d.SPHeizung->click();
        d.findChild<QPushButton*>("Button1")->click();
        d.BtnAbbruch->click();
      },
      [&](QDialog& d) {
        geoeffnet.push_back(d.objectName().toStdString());
        d.reject();
      });
  Pfade().ButtonBitmapPfad = knoepfe;
  ASSERT_EQ(geoeffnet.size(), 2u);
  EXPECT_EQ(geoeffnet[0], "THeizwaermedlg");
}

}  // namespace
