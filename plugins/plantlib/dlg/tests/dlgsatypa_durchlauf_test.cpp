// The type-A dialog on the example's two once-through heater systems, with
// the components made by the program's plug-ins: the store group and its
// choice of monovalent stores, the store rebound to its role, the carried
// priority byte and, for the circuit's variant, the second loop.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/satypa_durchlauf.h"

namespace {

class SATypADurchlaufDlgTest : public AnlagenDlgUmgebung<TSATypADlg>, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung<TSATypADlg>::SetUp();
    anlage = typenbeispiel(std::string(GetParam()));
    ASSERT_TRUE(anlage);
  }
  TAbstractKomp* speicher() { return anlage->getUnterkomponenten()[DPlatzSpeicher].get(); }
};

// The group reads "Speicher" and the choice opens the monovalent stores; a
// store chosen there takes the role of the solar preheat store.
TEST_P(SATypADurchlaufDlgTest, OffersMonovalentStoresAndRebindsTheChosenOne) {
  TAbstractKomp* vorher = speicher();
  const std::string datei = pfad("Mono_DHW_Tank/neu.kom");
  std::filesystem::create_directories(pfad("Mono_DHW_Tank"));
  const std::string alterName = vorher->getKennungPtr()->Name.str();
  vorher->getKennungPtr()->Name = "Neuer Speicher";
  SpeichereKomponentendatei(*vorher, datei);
  vorher->getKennungPtr()->Name = alterName;

  EXPECT_EQ(zeige([&](TSATypADlg& d) {
              EXPECT_EQ(d.gbLaden1->title().toStdString(), "Speicher");
              ladedialogAufruf.Antwort = datei;
              d.btnauswaehlen1->click();
              d.BtnOK->click();
            }) % 1000,
            1);
  EXPECT_TRUE(ladedialogAufruf.Ordner.ends_with("Mono_DHW_Tank/")) << ladedialogAufruf.Ordner;
  EXPECT_EQ(ladedialogAufruf.Gruppe, "WWspmon");
  ASSERT_NE(speicher(), nullptr);
  EXPECT_EQ(speicher()->getKennungPtr()->Name.str(), "Solar beheizter VorwaErmspeicher");
}

// The hot-water priority is only carried: whatever byte 9 holds stays.
TEST_P(SATypADurchlaufDlgTest, ThePriorityBytePassesThroughUnchanged) {
  for (uint8_t wert : {0, 1, 7}) {
    parameter()[offsetof(TSAtypAdata, WWVorrang)] = wert;
    zeige([&](TSATypADlg& d) { d.BtnOK->click(); });
    EXPECT_EQ(parameter()[offsetof(TSAtypAdata, WWVorrang)], wert);
  }
}

// The base's box for a second collector loop: shown only for the circuit's
// variant, where ticking it adds a loop and ticking it again removes it.
TEST_P(SATypADurchlaufDlgTest, TheSecondLoopBoxAddsAndRemovesALoop) {
  auto& system = dynamic_cast<TStdSA&>(*anlage);
  const bool mitKreis = system.zweiKollektorkreisemoeglich();
  zeige([&](TSATypADlg& d) {
    EXPECT_EQ(d.HTMLCBzweiKollektorkreise->isHidden(), !mitKreis);
    if (mitKreis) {
      EXPECT_FALSE(system.zweiKollektorkreisevorhanden());
      d.HTMLCBzweiKollektorkreise->click();
      EXPECT_TRUE(system.zweiKollektorkreisevorhanden());
      d.HTMLCBzweiKollektorkreise->click();
      EXPECT_FALSE(system.zweiKollektorkreisevorhanden());
    }
    d.BtnOK->click();
  });
}

INSTANTIATE_TEST_SUITE_P(Beispiele, SATypADurchlaufDlgTest,
                         testing::Values("Tsatypa_Durchlauf", "Tsatypa_DurchlaufOW"));

}  // namespace
