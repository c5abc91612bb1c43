// The y-axis dialog, driven offscreen: the crossing at the minimum, a
// crossing of its own making the axis the anchor, values shown in the unit
// chosen (with the Fahrenheit offset), the checks that keep it open, and
// Cancel changing nothing.
#include "app/ergebnisgrafik/dlg/yachsedlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/tests/uitest.h"

namespace {

// Runs ZeigeYAchseDlg without a user. The opener set here fills the dialog, lets handle work on it
// and then clicks OK, or answers Rejected when ok is false. Tests set handle and ok before they
// open the dialog.
class YAchseDlgTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    m_vorher = SetzeDialogOeffner([this](QDialog& d) {
      auto& dialog = static_cast<TYAchseDlg&>(d);
      dialog.FormShow();
      if (handle) handle(dialog);
      if (!ok) return static_cast<int>(QDialog::Rejected);
      dialog.findChild<QPushButton*>("OkButton")->click();
      // A click that fails the dialog's checks leaves result() at 0, which is Rejected.
      return dialog.result();
    });
    einheiten.Namen = {"Wh", "kWh", "MWh"};
    // Each factor is the size of its unit in kWh, so a stored 10 shows in Wh as 10 / 0.001 =
    // 10,000.
    einheiten.Faktoren = {0.001, 1, 1000};
    einheiten.Einheitenindex = 1;
    // Filled by position: minimum 0, maximum 10, major step 2, minor step 0.4, crossing 5.
    // Reordering the struct's fields would change the meaning without an error.
    bereich = {0, 10, 2, 0.4, 5, 1, 0, 0, 0, 0, 0};
  }
  void TearDown() override {
    // The opener captures this, so it must not stay installed once the fixture is gone.
    SetzeDialogOeffner(m_vorher);
    UiTest::TearDown();
  }
  static Tnumedit* feld(TYAchseDlg& d, const char* name) { return d.findChild<Tnumedit*>(name); }
  static void tippe(TYAchseDlg& d, const char* name, const char* text) {
    Tnumedit* f = feld(d, name);
    f->setText(text);
    // setText does not send textEdited, so the signal is sent by hand to make the change count as
    // typing.
    emit f->textEdited(f->text());
  }

  // Both are input and output: an accepted dialog writes its values back into them.
  TEinheitensatz einheiten;
  TAchsensatz bereich;
  std::function<void(TYAchseDlg&)> handle;
  bool ok = true;

 private:
  TDialogOeffner m_vorher;
};

// The crossing starts at 5 and has to end on the minimum 0. No range is typed, so automatic
// scaling stays on.
TEST_F(YAchseDlgTest, TickingTheMinimumPutsTheCrossingThere) {
  handle = [](TYAchseDlg& d) {
    EXPECT_EQ(StdText(feld(d, "Nullpunkt")->text()), "5.000");
    d.findChild<QRadioButton*>("unten")->click();
  };
  ASSERT_TRUE(ZeigeYAchseDlg(einheiten, bereich));
  EXPECT_EQ(bereich.Schnittpunkt, 0);
  EXPECT_EQ(bereich.SchnittBeiMin, 1);
  EXPECT_EQ(bereich.SchnittBeiMax, 0);
  EXPECT_EQ(bereich.Anker, 1);  // entering a radio button moves the time axis
  EXPECT_EQ(bereich.Automatisch, 1);
  EXPECT_DOUBLE_EQ(bereich.Nebenintervall, 0.4);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(YAchseDlgTest, ACrossingOfItsOwnMakesTheAxisTheAnchorAndTypedRangesEndAutomaticScaling) {
  // Starts with the crossing at the maximum, so that entering the edit has a radio button to
  // clear.
  bereich.SchnittBeiMax = 1;
  handle = [](TYAchseDlg& d) {
    d.NullPunktEnter();
    EXPECT_FALSE(d.findChild<QRadioButton*>("oben")->isChecked());
    tippe(d, "Nullpunkt", "4");
    tippe(d, "MaxY", "12");
    d.findChild<QComboBox*>("RasterList")->setCurrentIndex(2);
    // The index was set by code, so the handler is called directly and the test does not depend on
    // the signal the dialog listens to.
    d.RasterListChange();
    d.findChild<QCheckBox*>("rechts")->setChecked(true);
  };
  ASSERT_TRUE(ZeigeYAchseDlg(einheiten, bereich));
  EXPECT_EQ(bereich.Anker, 1);
  EXPECT_EQ(bereich.Schnittpunkt, 4);
  EXPECT_EQ(bereich.SchnittBeiMax, 0);
  EXPECT_EQ(bereich.Maximum, 12);
  EXPECT_EQ(bereich.Automatisch, 0);
  EXPECT_EQ(bereich.Raster, 2);
  EXPECT_EQ(bereich.Rechts, 1);
}

TEST_F(YAchseDlgTest, ValuesShowInTheChosenUnitAndAreStoredBack) {
  TEinheitensatz temperatur;
  temperatur.Namen = {"GGGC", "GGGF"};
  // The third number is the offset of the second unit; 0.5555 is 5/9 cut to four digits, which is
  // why the expected texts are slightly off the round values.
  temperatur.Faktoren = {1, 0.5555, 32};
  temperatur.Einheitenindex = 0;
  TAchsensatz b{0, 100, 20, 4, 0, 0, 0, 0, 0, 0, 0};
  handle = [](TYAchseDlg& d) {
    auto* liste = d.findChild<QComboBox*>("EinhListe");
    EXPECT_EQ(liste->count(), 2);
    liste->setCurrentIndex(1);
    d.EinhListeChange();
    EXPECT_EQ(StdText(feld(d, "MinY")->text()), "32.00");
    // 100 / 0.5555 + 32 = 212.018, shown with two decimals.
    EXPECT_EQ(StdText(feld(d, "MaxY")->text()), "212.02");
    // A step is a difference and takes no offset: 20 / 0.5555 = 36.0036.
    EXPECT_EQ(StdText(feld(d, "HauptInterv")->text()), "36.0036");
  };
  ASSERT_TRUE(ZeigeYAchseDlg(temperatur, b));
  EXPECT_EQ(temperatur.Einheitenindex, 1);
  EXPECT_NEAR(b.Minimum, 0, 1e-9);
  // The wider tolerance covers the rounding of the shown text: (212.02 - 32) * 0.5555 = 100.0011.
  EXPECT_NEAR(b.Maximum, 100, 0.01);
  EXPECT_NEAR(b.Hauptintervall, 20, 1e-3);

  // In Wh the kWh values show a thousand times larger.
  handle = [](TYAchseDlg& d) {
    d.findChild<QComboBox*>("EinhListe")->setCurrentIndex(0);
    d.EinhListeChange();
    EXPECT_EQ(StdText(feld(d, "MaxY")->text()), "10,000.00");
  };
  ASSERT_TRUE(ZeigeYAchseDlg(einheiten, bereich));
  EXPECT_EQ(einheiten.Einheitenindex, 0);
  EXPECT_DOUBLE_EQ(bereich.Maximum, 10);
}

TEST_F(YAchseDlgTest, AMajorStepThatDoesNotFitTheRangeKeepsTheDialogOpen) {
  struct Fall {
    // A step of 20 exceeds the range of 10, 0.3 divides it into 33.3 steps, and 5 to 5 leaves no
    // range at all.
    const char *minimum, *maximum, *haupt;
  } const faelle[] = {{"0", "10", "20"}, {"0", "10", "0.3"}, {"5", "5", "1"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.haupt);
    // Cleared for each case, because exactly one message is expected per dialog.
    meldungen.Meldungen.clear();
    TEinheitensatz e = einheiten;
    TAchsensatz b = bereich;
    int ergebnis = -1;
    // Replaces the fixture's opener, as the result must be read after the click on OK and the call
    // then ended with Rejected. TearDown still restores the opener from before SetUp.
    SetzeDialogOeffner([&](QDialog& d) {
      auto& dialog = static_cast<TYAchseDlg&>(d);
      dialog.FormShow();
      tippe(dialog, "MinY", f.minimum);
      tippe(dialog, "MaxY", f.maximum);
      tippe(dialog, "HauptInterv", f.haupt);
      dialog.findChild<QPushButton*>("OkButton")->click();
      ergebnis = dialog.result();
      return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_FALSE(ZeigeYAchseDlg(e, b));
    EXPECT_EQ(ergebnis, QDialog::Rejected);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_NE(meldungen.Meldungen[0].Text.find("ausserhalb"), std::string::npos);
    EXPECT_EQ(b.Maximum, bereich.Maximum);  // nothing taken over
  }
}

TEST_F(YAchseDlgTest, CancelChangesNothing) {
  ok = false;
  // The edit is really changed before the cancel, so a dialog that wrote through to the caller's
  // range would be noticed.
  handle = [](TYAchseDlg& d) { tippe(d, "MaxY", "99"); };
  const TAchsensatz vorher = bereich;
  EXPECT_FALSE(ZeigeYAchseDlg(einheiten, bereich));
  EXPECT_EQ(bereich.Maximum, vorher.Maximum);
  EXPECT_EQ(bereich.Automatisch, vorher.Automatisch);
}

}  // namespace
