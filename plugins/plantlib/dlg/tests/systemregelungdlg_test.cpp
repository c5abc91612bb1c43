// The system-control dialog, the heating curve and the operating times, on
// records of their own.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QValueAxis>
#include <cstring>

#include <gtest/gtest.h>

#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/plantlib/dlg/betriebszeitendlg.h"
#include "plugins/plantlib/dlg/heizkurvedlg.h"
#include "plugins/plantlib/dlg/netzvorlauftemperatur.h"
#include "plugins/plantlib/dlg/systemregelungdlg.h"

namespace {

// The table pins two ranges: low set temperatures share a floor of 65 (30 and 40 both give 65),
// while 60 and 80 give ten degrees more, 70 and 90. Where the floor ends between 40 and 60 is not
// tested.
TEST(Warmwasserzielwert, OfAWallHungBoiler) {
  const struct {
    double soll, ziel;
  } faelle[] = {{30, 65}, {40, 65}, {60, 70}, {80, 90}};
  for (const auto& f : faelle) EXPECT_DOUBLE_EQ(berechneWarmwasserZielwert(f.soll), f.ziel) << f.soll;
}

// Each test gets a new fixture object and so a fresh standard record, which it can change without
// affecting the others.
class SystemregelungTest : public DlgUmgebung {
 protected:
  void TearDown() override {
    // The openers set by the tests capture their locals by reference, so the program-wide hook
    // must be emptied before those locals' addresses can be used again.
    SetzeDialogOeffner({});
    DlgUmgebung::TearDown();
  }
  TSystemregelungRec daten = StandardSystemregelung();
};

// The target edit and what is shown follow the heat source the system set.
TEST_F(SystemregelungTest, TheHeatSourceDecidesTargetAndEdits) {
  // Three different values, so the expected target shows its origin: source 0 computes 70 from the
  // set temperature 60, source 1 shows the summer value 58, source 2 the stored target 62, and
  // source 3 the set temperature itself.
  daten.WWSolltemperatur = 60;
  daten.WWZielwert = 62;
  daten.WWZielwertSommer = 58;
  const struct {
    uint8_t quelle;
    double ziel;
    bool winterUndHeizung;
  } faelle[] = {{0, 70, false}, {1, 58, true}, {2, 62, false}, {3, 60, false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(int{f.quelle});
    daten.Waermeerzeuger = f.quelle;
    TCorvellSystemregelungDLG dialog(daten);
    // Without showing the dialog, isVisible() would be false for every child and the visibility
    // checks would mean nothing.
    dialog.show();
    EXPECT_DOUBLE_EQ(dialog.AdvNWWZielwert->GetWert(), f.ziel);
    EXPECT_EQ(dialog.AdvNWWZielwertWinter->isVisible(), f.winterUndHeizung);
    EXPECT_EQ(dialog.AdvNHzgZielwert->isVisible(), f.winterUndHeizung);
    EXPECT_EQ(dialog.BtnHeizkurve->isVisible(), !f.winterUndHeizung);
    EXPECT_FALSE(dialog.RGWaermeerzeuger->isEnabled());
    EXPECT_EQ(dialog.AdvNWWZielwert->AACaptionlabeltext(),
              f.quelle == 1 ? "Warmwasserzielwert Sommer" : "Warmwasserzielwert");
  }
}

// A set temperature of 80 gives a target of 90, which OK writes to both the target and the summer
// value; after cancel the record still holds its standard 45, 60 and 60.
TEST_F(SystemregelungTest, OKTakesTheTargetAsSummerValueTooAndCancelNothing) {
  for (bool ok : {false, true}) {
    TSystemregelungRec d = daten;
    // The opener stands in for the modal loop: it works the dialog and returns its result, from
    // which the caller learns whether OK was pressed.
    SetzeDialogOeffner([&](QDialog& dlg) {
      dlg.show();
      auto& s = dynamic_cast<TCorvellSystemregelungDLG&>(dlg);
      s.AdvNWWSolltemperatur->SetWert(80);
      s.aktualisiereModus();
      (ok ? s.BtnOK : s.BtnAbbrechen)->click();
      return dlg.result();
    });
    ZeigeSystemregelung(d);
    EXPECT_EQ(d.WWSolltemperatur, ok ? 80 : 45);
    EXPECT_EQ(d.WWZielwert, ok ? 90 : 60);
    EXPECT_EQ(d.WWZielwertSommer, ok ? 90 : 60);
  }
}

// "Heizkurve definieren" hands the curve to its dialog and takes the four
// values back only after OK.
TEST_F(SystemregelungTest, TheHeatingCurveComesBackOnlyOnOK) {
  for (bool ok : {false, true}) {
    TCorvellSystemregelungDLG dialog(daten);
    dialog.show();
    // The curve dialog opens inside the button's click, so the opener must be in place before it
    // and Daten() can be read right after it.
    SetzeDialogOeffner([&](QDialog& dlg) {
      auto& h = dynamic_cast<THeizkurveDLG&>(dlg);
      TFrNetzvorlauftemperatur& f = *h.FrNetzvorlauftemperatur1;
      EXPECT_DOUBLE_EQ(f.AdvNeditmaxVL->GetWert(), 45);
      EXPECT_DOUBLE_EQ(f.AdvNEditAussentempGrenz->GetWert(), 13);
      f.AdvNeditmaxVL->SetWert(55);
      f.AdvNEditminVl->SetWert(25);
      f.AdvNEditMinAuszenT->SetWert(-10);
      f.AdvNEditAussentempGrenz->SetWert(15);
      (ok ? h.BtnOK : h.BtnAbbrechen)->click();
      return dlg.result();
    });
    dialog.BtnHeizkurve->click();
    const TSystemregelungRec& d = dialog.Daten();
    EXPECT_EQ(d.HzgZielwert, ok ? 55 : 45);
    EXPECT_EQ(d.MinVorlauf, ok ? 25 : 30);
    EXPECT_EQ(d.MinAussentemperatur, ok ? -10 : -14);
    EXPECT_EQ(d.Aussentemperaturgrenze, ok ? 15 : 13);
  }
}

// With limit 13, lowest outdoor temperature -14 and lowest supply 30, the chart reaches 20 beyond
// each: the curve starts at -34, the lower axis ends at 33 and the left axis begins at 10. Both
// invalid calls must leave points and axis untouched.
TEST_F(SystemregelungTest, AnInvalidCurveKeepsTheChart) {
  TFrNetzvorlauftemperatur rahmen;
  rahmen.setzeWerte(nullptr, 13, -14, 30, 45);
  const QList<QPointF> vorher = rahmen.Series1->points();
  ASSERT_EQ(vorher.size(), 4);
  EXPECT_EQ(vorher[0], QPointF(-34, 45));
  EXPECT_EQ(vorher[2], QPointF(13, 30));
  EXPECT_EQ(rahmen.AchseLinks->min(), 10);
  EXPECT_EQ(rahmen.AchseUnten->max(), 33);
  rahmen.zeichneKurve(13, -14, 50, 40);  // highest supply below the lowest
  rahmen.zeichneKurve(-20, -14, 30, 45);  // lowest outdoor above the limit
  EXPECT_EQ(rahmen.Series1->points(), vorher);
  EXPECT_EQ(rahmen.AchseLinks->min(), 10);
}

class BetriebszeitenTest : public SystemregelungTest {
 protected:
  // A point of the clock's ring.
  static QPoint stundenpunkt(const TTagesUhr& uhr) {
    // StundeAn is negative off the ring, so the scan returns the first pixel, row by row, that
    // belongs to an hour.
    for (int y = 0; y < uhr.height(); ++y)
      for (int x = 0; x < uhr.width(); ++x)
        if (uhr.StundeAn({x, y}) >= 0) return {x, y};
    return {};
  }
};

TEST_F(BetriebszeitenTest, AllDaysAlikeHidesTheWeekdayAndTheSelectorWraps) {
  Tdlgbetriebszeiten dialog;
  // The last argument starts the dialog with differing days, so the weekday selector is visible
  // until the box is clicked.
  dialog.setzeWerte(daten.Betriebszeiten, true, false);
  dialog.show();
  EXPECT_TRUE(dialog.UpDown1->isVisible());
  EXPECT_EQ(dialog.Edit2->text().toStdString(), "Mo");
  // Stepping down from Monday, day 0, must wrap to Sunday, day 6, and stepping up must wrap back.
  dialog.UpDown1->stepDown();
  EXPECT_EQ(dialog.Edit2->text().toStdString(), "So");
  EXPECT_EQ(dialog.TagesUhr1->Wochentag(), 6);
  dialog.UpDown1->stepUp();
  EXPECT_EQ(dialog.Edit2->text().toStdString(), "Mo");
  dialog.CBallegleich->click();
  for (QWidget* w : std::initializer_list<QWidget*>{dialog.LWochentag, dialog.Edit2, dialog.UpDown1})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_TRUE(dialog.TagesUhr1->allegleich());
}

// A click on the clock and both boxes changed: cancel leaves the record's
// values, OK takes them.
TEST_F(BetriebszeitenTest, CancelLeavesTheValuesAndOKTakesThem) {
  for (bool ok : {false, true}) {
    TSystemregelungRec d = daten;
    // Starts with differing days so that the click on the box turns the flag to 1; the summer flag
    // starts at 1 and its click clears it.
    d.AlleTageGleich = 0;
    SetzeDialogOeffner([&](QDialog& dlg) {
      dlg.show();
      auto& b = dynamic_cast<Tdlgbetriebszeiten&>(dlg);
      QTest::mouseClick(b.TagesUhr1, Qt::LeftButton, {}, stundenpunkt(*b.TagesUhr1));
      b.CBNurSommer->click();
      b.CBallegleich->click();
      (ok ? b.BtnOK : b.BtnAbbrechen)->click();
      return dlg.result();
    });
    ZeigeBetriebszeiten(d.Betriebszeiten, d.NurImSommer, d.AlleTageGleich);
    // The times may differ from the untouched fixture record exactly when OK was pressed.
    EXPECT_EQ(std::memcmp(d.Betriebszeiten, daten.Betriebszeiten, sizeof d.Betriebszeiten) != 0, ok);
    EXPECT_EQ(d.NurImSommer, ok ? 0 : 1);
    EXPECT_EQ(d.AlleTageGleich, ok ? 1 : 0);
  }
}

}  // namespace
