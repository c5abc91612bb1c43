// The air collector's data dialog on a collector made with its defaults, as
// the module manager makes it: the gross area following length and width,
// the units shown, the temperature basis and the refused flows.
#include "plugins/airlib/dlg/dlgluftkollektor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

#include <gtest/gtest.h>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/ui/advnedit.h"
#include "plugins/airlib/dlg/luftdialoge.h"
#include "plugins/airlib/dlg/tests/luftdialogumgebung.h"
#include "plugins/airlib/luftkollektor.h"
#include "plugins/basis/parameterdialog.h"

namespace {

// Each test gets a freshly made collector and opens its dialog through zeige, which runs a check
// inside the open dialog and leaves it by the named button. The check reads and edits the widgets;
// what the dialog wrote is then judged from outside on the collector's own parameter block,
// reached through p(). The fixture's base must be set up first, since it brings the units table
// and the dialog registration.
class DlgLuftkollektorTest : public LuftdialogUmgebung {
 protected:
  void SetUp() override {
    LuftdialogUmgebung::SetUp();
    kollektor = neueKomponente<QuelarAirCollector>("QuelarAirCollector");
  }
  void TearDown() override {
    // Freed while the base's registrations still stand; gibFrei skips a null pointer and clears
    // the member.
    gibFrei(kollektor);
    LuftdialogUmgebung::TearDown();
  }
  template <typename Pruefe>
  int32_t zeige(const char* knopf, Pruefe pruefe) {
    return ZeigeKomponentendialog<TDlgSolarAirCollector>(*kollektor, knopf, pruefe);
  }
  TLuftkollektorParameter& p() { return kollektor->Parameter(); }

  QuelarAirCollector* kollektor = nullptr;
};

TEST_F(DlgLuftkollektorTest, TheGrossAreaFollowsAtOnceAndTheUnitsAreTheTables) {
  // A copy, since p() returns a reference into the collector and would follow every change.
  const TLuftkollektorParameter vorher = p();
  zeige("BtnAbbruch", [](TDlgSolarAirCollector& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Luftkollektor");
    EXPECT_TRUE(d.Btnspeichern->isHidden());
    EXPECT_TRUE(d.BtnSchliessen->isHidden());
    EXPECT_TRUE(d.Btnprint->isHidden());
    EXPECT_EQ(d.ebezeichner->text().toStdString(), "Solarer Luftkollektor");
    EXPECT_TRUE(d.etyp->isReadOnly());
    EXPECT_EQ(d.Feld("nLeakage")->Edit().text().toStdString(), "3");
    // The unit names as the table has them, before translation.
    EXPECT_EQ(d.Feld("nLeakage")->AAEinheitenlabeltext(), "PrCent");
    EXPECT_EQ(d.Feld("nSpecHeatCapacity")->Edit().text().toStdString(), "4");
    EXPECT_EQ(d.Feld("nSpecHeatCapacity")->AAEinheitenlabeltext(), "kJ/(kg*K)");
    EXPECT_EQ(d.Feld("nK_eta")->AAEinheitenlabeltext(), "");
    EXPECT_EQ(d.Feld("nEta0")->AAEinheitenlabeltext(), "");
    EXPECT_EQ(d.Feld("nMaxVdot")->AAEinheitenlabeltext(), "mQUUU/h");
    EXPECT_EQ(d.Feld("nK_eta")->Edit().text().toStdString(), "1.000");
    EXPECT_FALSE(d.Feld("nGrossModuleArea")->isEnabled());
    // setText alone has to update the area, without leaving the edit: 2.0 × 1.1 = 2.2.
    d.Feld("nGrossLength")->Edit().setText("2.0");
    d.Feld("nGrossWidth")->Edit().setText("1.1");
    EXPECT_DOUBLE_EQ(d.Feld("nGrossModuleArea")->GetWert(), 2.2);
    EXPECT_EQ(d.Feld("nGrossWidth")->Edit().text().toStdString(), "1.1");  // as typed
  });
  // Cancelled: the block as it was.
  EXPECT_EQ(std::memcmp(&vorher, &p(), sizeof vorher), 0);

  // The remainder drops the flag for changed parameters from the return code and leaves the plain
  // button code.
  EXPECT_EQ(zeige("BtnOK", [](TDlgSolarAirCollector& d) { d.Feld("nGrossWidth")->Edit().setText("1.1"); }) %
                DialogParameterGeaendert,
            DialogOK);
  // Only the width was typed, so the area uses the default length: 2.01 × 1.1 = 2.211.
  EXPECT_DOUBLE_EQ(p().BruttoflaecheKollektor, 2.01 * 1.1);
  EXPECT_DOUBLE_EQ(p().BruttoBreite, 1.1);
}

// The inlet button stores 2, the outlet button 0; a stored 1 (the mean)
// shows neither and survives an OK.
TEST_F(DlgLuftkollektorTest, TheTemperatureBasisKeepsTheMeanWhileNoButtonIsChosen) {
  const struct {
    uint8_t gespeichert;
    const char* knopf;  // nullptr: none clicked
    uint8_t erwartet;
  } faelle[] = {{0, "RB_TinBased", 2}, {1, "RB_ToutBased", 0}, {1, nullptr, 1}, {2, nullptr, 2}, {0, nullptr, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.gespeichert) + (f.knopf ? f.knopf : " none"));
    p().Temperaturbasis = f.gespeichert;
    zeige("BtnOK", [&](TDlgSolarAirCollector& d) {
      EXPECT_EQ(d.RB_TinBased->isChecked(), f.gespeichert == 2);
      EXPECT_EQ(d.RB_ToutBased->isChecked(), f.gespeichert == 0);
      // Clicked by object name; with nullptr the dialog is confirmed untouched, which shows that
      // OK alone does not replace a stored 1.
      if (f.knopf) d.findChild<QRadioButton*>(f.knopf)->click();
    });
    // The conversion to int makes a failure print a number instead of a character.
    EXPECT_EQ(int{p().Temperaturbasis}, f.erwartet);
  }
}

TEST_F(DlgLuftkollektorTest, OKIsRefusedWhileTheMaximumFlowIsNotAboveTheMinimum) {
  bool offen = false;
  zeige("BtnAbbruch", [&](TDlgSolarAirCollector& d) {
    // Only the minimum is raised, to the default maximum of 400, so equal flows are refused too.
    d.Feld("nMinVdot")->Edit().setText("400");
    d.BtnOK->click();
    // Read in here because zeige closes the dialog by BtnAbbruch afterwards.
    offen = d.isVisible();
  });
  EXPECT_TRUE(offen);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            "Der maximale Volumenstrom (400.0 mQUUU/h) muss groESZer sein als der minimale (400.0 mQUUU/h).");
  // Still the default, as the typed 400 was cancelled.
  EXPECT_EQ(p().VMin, 30.0);
}

}  // namespace
