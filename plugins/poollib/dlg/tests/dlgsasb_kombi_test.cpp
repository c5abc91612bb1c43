// The dialog of the combination-store system with a pool on the system of
// the bundled example, loaded with the dialog libraries of the program
// folder.
#include "plugins/poollib/dlg/dlgsasb_kombi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/poollib/schwimmbadparameter.h"

namespace {

class SASBKombiDlgTest : public AnlagenDlgUmgebung<TSASB_KombiDlg> {
 protected:
  // The system of the bundled example "Kombispeicher mit Schwimmbad B5".
  void b5() {
    anlage = typenbeispiel("TSASB_Kombi");
    ASSERT_TRUE(anlage);
    ASSERT_EQ(anlage->getKennungPtr()->Name.str(), "Kombispeicher mit Schwimmbad B5");
  }
  // Whether the exchanger's group shows, with the pages' groups checked.
  bool waermetauscherSichtbar() {
    bool sichtbar = false;
    zeige([&](TSASB_KombiDlg& d) {
      EXPECT_EQ(d.objectName().toStdString(), "TSASB_KombiDlg");
      EXPECT_TRUE(d.TabKomponenten->isAncestorOf(d.gbschwimmbad));
      EXPECT_TRUE(d.TabKomponenten->isAncestorOf(d.GroupBox1));
      EXPECT_FALSE(d.gbschwimmbad->isHidden());
      EXPECT_EQ(d.gbschwimmbad->title().toStdString(), "Schwimmbad");
      EXPECT_EQ(d.GroupBox1->title().toStdString(), "Externer WaErmeuEbertrager (NH-SB)");
      EXPECT_EQ(d.Button1->text().toStdString(), "Parameter");
      sichtbar = !d.GroupBox1->isHidden();
      d.BtnAbbruch->click();
    });
    return sichtbar;
  }
};

// "Parameter" of the pool's group opens the pool's dialog, that of the
// exchanger's group the exchanger's, the collector button the field's.
TEST_F(SASBKombiDlgTest, TheSystemOpensItsPoolExchangerAndCollectorField) {
  b5();
  EXPECT_EQ(oeffnetDialoge("Button1"), std::vector<std::string>{"TSchwimmbadDlg"});
  EXPECT_EQ(oeffnetDialoge("Button2"), std::vector<std::string>{"TexternerWTDlg"});
  EXPECT_EQ(oeffnetDialoge("BtnKollektorkreis1"), std::vector<std::string>{"TKollektorfeldSB1Dlg"});
  EXPECT_EQ(oeffnetDialoge("SPHeizung"), std::vector<std::string>{"THeizwaermedlg"});
}

// Hidden while the example's pool has no auxiliary heating; shown once the
// pool's "mit Nachheizung" is set and a run's set-up has copied it into
// byte 26 of the system's block.
TEST_F(SASBKombiDlgTest, TheExchangersGroupShowsOnceARunCopiedThePoolsAuxiliaryHeating) {
  b5();
  EXPECT_FALSE(waermetauscherSichtbar());
  auto& pool = dynamic_cast<TUrKomp&>(*anlage->getUnterkomponenten()[SBKPlatzSchwimmbad]);
  pool.Parameterbytes()[offsetof(SchwimmbadParameter, mitNachheizung)] = 1;
  EXPECT_FALSE(waermetauscherSichtbar()) << "only a run copies the pool's setting";
  bool bereit = true;
  anlage->vorausrechne(nullptr, bereit, nullptr);
  ASSERT_TRUE(bereit);
  anlage->initrechne(true, nullptr);
  EXPECT_EQ(int{parameter()[TSASB_KombiDlg::NachheizungByte]}, 1);
  EXPECT_TRUE(waermetauscherSichtbar());
}

// "Warmwasser- Vorrangschaltung" on "Regelung" shows byte 9 and OK writes
// it back.
TEST_F(SASBKombiDlgTest, ThePriorityOnItsPageRoundTripsByteNine) {
  b5();
  constexpr size_t vorrangByte = offsetof(TSASB_kombidata, WWVorrang);
  for (const uint8_t vorrang : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int{vorrang});
    parameter()[vorrangByte] = vorrang;
    EXPECT_EQ(zeige([&](TSASB_KombiDlg& d) {
                EXPECT_EQ(d.CBWWVorrang->isChecked(), vorrang != 0);
                d.CBWWVorrang->setChecked(vorrang == 0);
                d.BtnOK->click();
              }) % DialogParameterGeaendert,
              1);
    EXPECT_EQ(int{parameter()[vorrangByte]}, vorrang == 0 ? 1 : 0);
  }
}

}  // namespace
