// The dialog of the process-heat system without store on the bundled
// example's variant ("Prozesswaerme A15"), loaded through the plug-ins,
// with the dialog libraries of the program folder. The test reaches the
// system through the component interface and its block's bytes only, as
// the dialog does.
#include "plugins/plantlib/dlg/dlgsapw_3.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"

namespace {

class SAPW3DlgTest : public AnlagenDlgUmgebung<TSAPW_3DLG> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string("TSAPW_3"));
    ASSERT_TRUE(anlage) << "no variant of TSAPW_3";
    ASSERT_EQ(parameter().size(), 32u);
  }
  std::vector<uint8_t> block() { return {parameter().begin(), parameter().end()}; }
};

// No hot-water group and no second store group; the hidden choice of the
// buffer's discharge; the process-heat groups on both pages.
TEST_F(SAPW3DlgTest, ShowsTheProcessHeatInPlaceOfHotWaterAndStore) {
  const std::string knoepfe = Pfade().ButtonBitmapPfad;
  Pfade().ButtonBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/Buttonbitmap/";
  EXPECT_EQ(zeige([&](TSAPW_3DLG& d) {
              EXPECT_FALSE(d.GbWWundZirk->isVisible());
              EXPECT_FALSE(d.Auswahl->isVisible());
              EXPECT_EQ(d.Auswahl->text().toStdString(), "Auswahl Pufferspeicherentladung");
              EXPECT_TRUE(d.GroupBox1->isVisible());
              EXPECT_EQ(d.GroupBox1->title().toStdString(), "ProzesswaErme");
              EXPECT_EQ(d.SPProzesswaerme->toolTip().toStdString(), "ProzesswaErme");
              EXPECT_FALSE(d.SPProzesswaerme->icon().isNull());
              d.PageControl1->setCurrentWidget(d.TabKomponenten);
              EXPECT_TRUE(d.gbLaden2->isHidden());
              EXPECT_TRUE(d.GroupBox2->isVisible());
              EXPECT_EQ(d.BtnProzesswaerme->text().toStdString(), "Parameter");
              d.BtnAbbruch->click();
            }),
            2);
  Pfade().ButtonBitmapPfad = knoepfe;
}

// Both process-heat buttons open the load's dialog, nothing else.
TEST_F(SAPW3DlgTest, BothProcessButtonsOpenTheLoadsDialog) {
  for (const char* knopf : {"SPProzesswaerme", "BtnProzesswaerme"}) {
    SCOPED_TRACE(knopf);
    EXPECT_EQ(oeffnetDialoge(knopf), std::vector<std::string>{"TProzesswaerme100DLG"});
  }
}

// Cancel after the block changed while the dialog was open (as a load's
// dialog may change its system) leaves it as it was; the type has no
// measured-data import: code -299 opens the same dialog.
TEST_F(SAPW3DlgTest, CancelLeavesTheBlockByteEqual) {
  const std::vector<uint8_t> vorher = block();
  zeige([&](TSAPW_3DLG& d) {
    const double raum = 30.0;
    std::memcpy(parameter().data(), &raum, sizeof raum);
    parameter()[20] = 7;
    d.BtnAbbruch->click();
  });
  EXPECT_EQ(block(), vorher);
  bool geoeffnet = false;
  SetzeDialogOeffner([&](QDialog& d) {
    geoeffnet = dynamic_cast<TSAPW_3DLG*>(&d) != nullptr;
    d.reject();
    return d.result();
  });
  int32_t code = -299;
  anlage->showdialog(code, nullptr);
  EXPECT_TRUE(geoeffnet);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(block(), vorher);
}

}  // namespace
