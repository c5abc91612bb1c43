// The dialog of the air systems on the bundled example's variants, loaded
// through the plug-ins, with the dialog libraries of the program folder,
// opened through the system's showdialog: the standard system dialog
// without the groups and the page the air systems have no use for, whose
// edit of the heating room's temperature is the block's first double.
#include <QGroupBox>
#include <QTabWidget>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/airlib/dlg/dlgsaair1.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"

namespace {

class DlgSAAir1Test : public AnlagenDlgUmgebung<TDlgSAAir1>, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string(GetParam()));
    ASSERT_TRUE(anlage) << "no example variant of " << GetParam();
    ASSERT_EQ(parameter().size(), 32u);
  }
  std::vector<uint8_t> block() { return {parameter().begin(), parameter().end()}; }
};

TEST_P(DlgSAAir1Test, ShowsNeitherHotWaterNorCircuitNorBoilerNorTheComponentsPage) {
  // The caption until the base names the variant in it.
  EXPECT_EQ(TDlgSAAir1().windowTitle().toStdString(), "Luftkollektoranlage");
  EXPECT_EQ(zeige([&](TDlgSAAir1& d) {
              EXPECT_EQ(d.windowTitle().toStdString(), anlage->getKennungPtr()->Name.str());
              for (QGroupBox* g : {d.GbWWundZirk, d.gbkollektorfeld, d.gbLaden2})
                EXPECT_FALSE(g->isVisibleTo(&d)) << g->objectName().toStdString();
              EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TabKomponenten)));
              EXPECT_TRUE(d.GbWetter->isVisibleTo(&d));
              EXPECT_TRUE(d.numgebungstemphzg->isVisibleTo(&d));
              d.BtnAbbruch->click();
            }) % 1000,
            2);
  EXPECT_EQ(TDlgSAAir1::Hilfekontext, 13367);
}

// Cancel gives the block back byte-equal; OK writes the heating room's
// temperature into byte 0 and nothing else of the block.
TEST_P(DlgSAAir1Test, TheRoomTemperatureIsTheBlocksFirstDouble) {
  parameter()[28] = 1;  // recirculation stays as it is
  const std::vector<uint8_t> vorher = block();
  EXPECT_EQ(zeige([&](TDlgSAAir1& d) {
              d.numgebungstemphzg->setText(QStringLiteral("14"));
              d.BtnAbbruch->click();
            }) % 1000,
            2);
  EXPECT_EQ(block(), vorher);
  zeige([&](TDlgSAAir1& d) {
    d.numgebungstemphzg->setText(QStringLiteral("14"));
    d.BtnOK->click();
  });
  std::vector<uint8_t> erwartet = vorher;
  const double raum = 14.0;
  std::memcpy(erwartet.data(), &raum, sizeof raum);
  EXPECT_EQ(block(), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, DlgSAAir1Test, testing::Values("TSAAir1", "TSAAirTWW"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
