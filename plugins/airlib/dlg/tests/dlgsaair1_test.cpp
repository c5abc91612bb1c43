// The dialog of the air systems on the bundled example's variants, loaded
// through the plug-ins, with the dialog libraries of the program folder,
// opened through the system's showdialog: the standard system dialog
// without the groups and the page the air systems have no use for, whose
// edit of the heating room's temperature is the block's first double. The
// dialogs of the example's air-collector circuit and of its collector too.
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/airlib/dlg/dlgluftkollektor.h"
#include "plugins/airlib/dlg/dlgluftkollektorkreis.h"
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

// The example's circuit and its collector, each opened through its own
// showdialog and confirmed unchanged: the collector keeps its count and
// every byte, and after the first OK has brought the circuit's derived
// values (areas, the zone's largest flow) up to date a second one changes
// no byte of either.
TEST_P(DlgSAAir1Test, TheExamplesCircuitAndCollectorDialogsLeaveTheirBlocks) {
  TAbstractKomp* kreis = nullptr;
  for (const TKomponentenPlatz& platz : anlage->getUnterkomponenten())
    if (platz && GleichOhneGross(platz->getKennungPtr()->Klassengruppe.str(), "solarair")) kreis = platz.get();
  ASSERT_NE(kreis, nullptr);
  ASSERT_FALSE(kreis->getUnterkomponenten().empty());
  TAbstractKomp* kollektor = kreis->getUnterkomponenten()[0].get();
  ASSERT_NE(kollektor, nullptr);
  const auto bytes = [](TAbstractKomp* k) {
    const std::span<uint8_t> p = SelbstRef<TUrKomp>(*k).Parameterbytes();
    return std::vector<uint8_t>(p.begin(), p.end());
  };
  int geoeffnet = 0;
  SetzeDialogOeffner([&](QDialog& d) {
    d.show();
    EXPECT_TRUE(dynamic_cast<TDlgSolarAirCircuit*>(&d) != nullptr || dynamic_cast<TDlgSolarAirCollector*>(&d) != nullptr)
        << d.objectName().toStdString();
    ++geoeffnet;
    if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("BtnOK"))) ok->click();
    return d.result();
  });
  const auto bestaetige = [&] {
    for (TAbstractKomp* k : {kreis, kollektor}) {
      int32_t code = -10;
      k->showdialog(code, nullptr);
    }
  };
  const std::vector<uint8_t> kollektorVorher = bytes(kollektor);
  bestaetige();
  EXPECT_EQ(bytes(kollektor), kollektorVorher);
  const std::vector<uint8_t> kreisErstesOK = bytes(kreis);
  bestaetige();
  EXPECT_EQ(geoeffnet, 4);
  EXPECT_EQ(bytes(kreis), kreisErstesOK);
  EXPECT_EQ(bytes(kollektor), kollektorVorher);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, DlgSAAir1Test, testing::Values("TSAAir1", "TSAAirTWW"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
