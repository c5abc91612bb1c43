// The dialog of the hot-water, heating and pool system on the system of the
// bundled example and on the one the plug-in makes, loaded with the dialog
// libraries of the program folder.
#include "plugins/poollib/dlg/dlgsasb_typahzg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/poollib/schwimmbadparameter.h"

namespace {

constexpr size_t VorrangByteB3 = offsetof(TSAsb_typAhzgdata, WWVorrang);
constexpr size_t PlatzBecken = 8;

class SASBTypAHzgDlgTest : public AnlagenDlgUmgebung<TSASB_TypAHzgDlg> {
 protected:
  // The system of the bundled example "Warmwasser, Heizung und Schwimmbad
  // B3" as loaded, or (`beispiel` false) as the plug-in makes it.
  void b3(bool beispiel = true) {
    if (beispiel) {
      anlage = typenbeispiel("TSASB_typAhzg");
    } else {
      anlage.reset(ErzeugeKomponente("Solaranlagen", "TSASB_typAhzg"));
      if (anlage) anlage->init(true, "Warmwasser, Heizung und Schwimmbad B3", &fenster, nullptr, 0, 0);
    }
    ASSERT_TRUE(anlage);
    ASSERT_EQ(anlage->getKennungPtr()->Name.str(), "Warmwasser, Heizung und Schwimmbad B3");
  }
};

// "Parameter" of the pool's group opens the pool's dialog, that of the
// exchanger's group the exchanger's; "HeizwaErmebedarf" the heat demand's.
TEST_F(SASBTypAHzgDlgTest, TheSystemOpensItsPoolExchangerAndHeatDemand) {
  const std::string knoepfe = Pfade().ButtonBitmapPfad;
  Pfade().ButtonBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/Buttonbitmap/";
  for (const bool beispiel : {true, false}) {
    SCOPED_TRACE(beispiel ? "example" : "new");
    b3(beispiel);
    EXPECT_EQ(oeffnetDialoge("Button3"), std::vector<std::string>{"TSchwimmbadDlg"});
    EXPECT_EQ(oeffnetDialoge("Button4"), std::vector<std::string>{"TexternerWTDlg"});
    EXPECT_EQ(oeffnetDialoge("SPHeizung"), std::vector<std::string>{"THeizwaermedlg"});
    EXPECT_EQ(oeffnetDialoge("BtnKollektorkreis1").size(), 1u);
  }
  zeige([&](TSASB_TypAHzgDlg& d) {
    EXPECT_FALSE(d.SPHeizung->icon().isNull());
    EXPECT_EQ(d.SPHeizung->toolTip().toStdString(), "HeizwaErmebedarf");
    d.BtnAbbruch->click();
  });
  Pfade().ButtonBitmapPfad = knoepfe;
}

// The exchanger's group is hidden while the example's pool has no
// auxiliary heating, and shown once the pool's "mit Nachheizung" is set and
// a run's set-up has copied it into the system's block.
TEST_F(SASBTypAHzgDlgTest, TheExchangersGroupShowsOnceARunCopiedThePoolsAuxiliaryHeating) {
  b3();
  const auto gruppeSichtbar = [&] {
    bool sichtbar = false;
    zeige([&](TSASB_TypAHzgDlg& d) {
      EXPECT_EQ(d.objectName().toStdString(), "TSASB_TypAHzgDlg");
      EXPECT_TRUE(d.TabKomponenten->isAncestorOf(d.gbschwimmbad));
      EXPECT_TRUE(d.TabKomponenten->isAncestorOf(d.GroupBox1));
      EXPECT_FALSE(d.gbschwimmbad->isHidden());
      EXPECT_EQ(d.gbschwimmbad->title().toStdString(), "Schwimmbad");
      EXPECT_EQ(d.GroupBox1->title().toStdString(), "Externer WaErmeuEbertrager (NH-SB)");
      sichtbar = !d.GroupBox1->isHidden();
      d.BtnAbbruch->click();
    });
    return sichtbar;
  };
  EXPECT_FALSE(gruppeSichtbar());
  auto& pool = dynamic_cast<TUrKomp&>(*anlage->getUnterkomponenten()[PlatzBecken]);
  pool.Parameterbytes()[offsetof(SchwimmbadParameter, mitNachheizung)] = 1;
  bool bereit = true;
  anlage->vorausrechne(nullptr, bereit, nullptr);
  ASSERT_TRUE(bereit);
  anlage->initrechne(true, nullptr);
  EXPECT_EQ(int{parameter()[TSASB_TypAHzgDlg::NachheizungByte]}, 1);
  EXPECT_TRUE(gruppeSichtbar());
}

// "Warmwasser- Vorrangschaltung" on "Regelung" shows byte 9 and OK writes
// it back.
TEST_F(SASBTypAHzgDlgTest, ThePriorityOnItsPageRoundTripsByteNine) {
  b3();
  for (const uint8_t vorrang : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int{vorrang});
    parameter()[VorrangByteB3] = vorrang;
    EXPECT_EQ(zeige([&](TSASB_TypAHzgDlg& d) {
                EXPECT_TRUE(d.TabRegelung->isAncestorOf(d.CBWWVorrang));
                EXPECT_EQ(d.CBWWVorrang->isChecked(), vorrang != 0);
                d.CBWWVorrang->setChecked(vorrang == 0);
                d.BtnOK->click();
              }) % DialogParameterGeaendert,
              1);
    EXPECT_EQ(int{parameter()[VorrangByteB3]}, vorrang == 0 ? 1 : 0);
  }
}

}  // namespace
