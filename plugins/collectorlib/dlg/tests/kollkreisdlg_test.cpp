// The dialog of the bundled example's collector loop, opened through the
// loop's showdialog as the windowed program opens it, on the example's
// weather.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <numbers>

#include <gtest/gtest.h>

#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/collectorlib/dach/mindestabstand.h"
#include "plugins/collectorlib/dlg/dlgmindestabstand.h"
#include "plugins/collectorlib/dlg/frmindestabstand.h"
#include "plugins/collectorlib/dlg/kollkreisdlg.h"
#include "plugins/collectorlib/kollektorfelder1.h"
#include "plugins/collectorlib/kollkreis.h"

namespace {

// Opens the loop dialog, edits its fields in a callback while it is open, leaves it through a
// named button and compares the loop's parameters afterwards. Lengths are in metres; angles are
// degrees in the dialog and radians in the parameters. Edits can reach the parameters while the
// dialog is still open, so the tests check both that OK keeps them and that Cancel brings the old
// ones back. The fixture reads the site from the example's weather and passes it to the loop; a
// test that needs another latitude, a flow or a switch sets it before opening.
constexpr double pi = std::numbers::pi;

class KollkreisdlgTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    ladeDialogbibliotheken();
    bool vorbereitet = true;
    anlage->vorausrechne(nullptr, vorbereitet, nullptr);
    TAbstractKomp& wetter = unter("Wetter");
    bool bereit = true;
    wetter.vorausrechne(nullptr, bereit, nullptr);
    // Fetched after the weather's own vorausrechne; setzeBreite then passes the site on to the
    // loop, here with its latitude unchanged.
    wetter.getparams(&standort);
    setzeBreite(standort.Breitengrad);
  }
  void TearDown() override {
    // One test turns this on; resetting it here works even if that test stops early.
    Pfade().BruttowaermeertraegeSichtbar = false;
    BeispielUmgebung::TearDown();
  }
  TKollkreis& kreis() { return dynamic_cast<TKollkreis&>(unter("kollektorkreise")); }
  TKollkreisParameter& p() { return kreis().Parameter(); }
  // The raw memory of the parameters, so that a comparison also notices a change in a field the
  // dialog does not show.
  std::vector<uint8_t> bytes() {
    const auto* b = reinterpret_cast<const uint8_t*>(&p());
    return {b, b + sizeof(TKollkreisParameter)};
  }
  // The loop's site at that latitude.
  void setzeBreite(double breite) {
    standort.Breitengrad = breite;
    TKollkreisEinstellung einstellung;
    // The settings object is local, but the site it points to belongs to the fixture and lives as
    // long as the test.
    einstellung.Standort = &standort;
    kreis().setparams(&einstellung);
  }
  // The loop as after a run with its owner's flow [l/s].
  void nachLauf(double volumenstrom) {
    auto& feld = dynamic_cast<TKollektorfelder1&>(unter("kollektorfelder1"));
    // From l/s to l/h: 0.1 becomes 360. The specific flow is set to 0, which leaves the absolute
    // one as the only flow given.
    feld.Parameter().Volumenstrom = volumenstrom * 3600.0;
    feld.Parameter().VolumenstromSpezifisch = 0;
    double flaeche = 0;
    TKollektorfeldKonfig konfig;
    konfig.Wetter = &standort;
    konfig.WTOption = WTOptionUnveraendert;
    feld.setparams(&konfig);
    // The flow reaches the loop through its owner's setparams and initrechne; no time step is
    // calculated.
    feld.initrechne(true, &flaeche);
  }
  template <typename Pruefe>
  int32_t zeige(const char* knopf, Pruefe pruefe) {
    return zeigeDialog<TKollkreisdlg>(kreis(), knopf, pruefe);
  }

  TWetterDaten standort;
};

TEST_F(KollkreisdlgTest, NorthernSiteShowsTheCompassOrientationAndStoresTheAzimuth) {
  ASSERT_GE(standort.Breitengrad, 0.0);
  // Azimuth 0 is south, compass 180°. In the north the shown azimuth is the orientation less 180:
  // typing 90 for east gives -90, stored as -pi/2.
  p().Azimut = 0.0;
  zeige("BtnOK", [](TKollkreisdlg& d) {
    EXPECT_TRUE(d.Nordhalbkugel());
    EXPECT_DOUBLE_EQ(d.nausrichtung->GetWert(), 180.0);
    EXPECT_DOUBLE_EQ(d.nazimut->GetWert(), 0.0);
    EXPECT_TRUE(d.nazimut->isReadOnly());
    verlasse(*d.nausrichtung, 90.0);
    EXPECT_DOUBLE_EQ(d.nazimut->GetWert(), -90.0);
  });
  EXPECT_NEAR(p().Azimut, -pi / 2, 1e-9);
}

TEST_F(KollkreisdlgTest, SouthernSiteTurnsTheShownAzimuthAndStoresTheFacingTyped) {
  setzeBreite(-33.9);
  // Stored 30° is the orientation 30 + 180 = 210, but the azimuth is shown half a circle on, 30 -
  // 180 = -150. Typing 270 shows 270 - 360 = -90; the half circle is taken off again for storing,
  // which gives +90, or pi/2.
  p().Azimut = 30.0 * pi / 180.0;
  zeige("BtnOK", [](TKollkreisdlg& d) {
    EXPECT_FALSE(d.Nordhalbkugel());
    EXPECT_NEAR(d.nazimut->GetWert(), -150.0, 1e-9);
    EXPECT_NEAR(d.nausrichtung->GetWert(), 210.0, 1e-9);
    verlasse(*d.nausrichtung, 270.0);
    EXPECT_NEAR(d.nazimut->GetWert(), -90.0, 1e-9);
  });
  EXPECT_NEAR(p().Azimut, pi / 2, 1e-9);  // west
  // Opened again, the dialog must lead from the stored value back to the orientation typed.
  zeige("BtnAbbruch", [](TKollkreisdlg& d) { EXPECT_NEAR(d.nausrichtung->GetWert(), 270.0, 1e-9); });
}

// The example's collector is a flat-plate collector: no tube orientation.
TEST_F(KollkreisdlgTest, AFlatCollectorHidesTheTubesAndStoresNoTubeCollector) {
  // Deliberately at odds with the actual collector: the dialog has to go by the collector and
  // overwrite the flag on OK.
  p().Roehrenkollektor = 1;
  p().RoehrenLaengs = 0;
  // Only the remainder by 1000 is compared, 1 after OK; a cancelled dialog gives 2.
  EXPECT_EQ(zeige("BtnOK", [](TKollkreisdlg& d) {
              EXPECT_TRUE(d.GBRoehren->isHidden());
              EXPECT_TRUE(d.RB_laengs->isChecked());
            }) % 1000,
            1);
  EXPECT_EQ(p().Roehrenkollektor, 0);
}

TEST_F(KollkreisdlgTest, PipesAreSizedFromTheFirstFlowOfTheLastRun) {
  // 0.1 l/s at 0.5 m/s needs 0.0002 m², a bore of about 16 mm, and the next pipe size is 18 mm.
  // With a fraction of 1.0 the insulation is as thick as the pipe, taken up to the next step: 18
  // and 15 mm both give 20 mm.
  p().Fliessgeschwindigkeit = 0.5;
  p().DurchmesserFest = 0;
  p().DaemmungFest = 0;
  p().DaemmungAnteil = 1.0;
  nachLauf(0.1);
  zeige("BtnOK", [](TKollkreisdlg& d) {
    EXPECT_DOUBLE_EQ(d.ndurchmesser->GetWert(), 0.018);
    EXPECT_DOUBLE_EQ(d.ndurchmesserzwischen->GetWert(), 0.015);
    EXPECT_FALSE(d.ndurchmesser->isEnabled());
    for (TNEdit* e : {d.ndinnen, d.ndaussen, d.ndzwischen}) EXPECT_DOUBLE_EQ(e->GetWert(), 0.02);
    // Switching to a fixed diameter keeps the 18 mm and turns the derivation round: 0.0001 m³/s
    // through 0.000254 m² is 0.393 m/s. The velocity is now the result, so its field is locked.
    d.rbfest1->click();
    EXPECT_NEAR(d.nVpunkt->GetWert(), 0.393, 5e-4);
    EXPECT_FALSE(d.nVpunkt->isEnabled());
  });
  EXPECT_EQ(p().DurchmesserFest, 1);
  EXPECT_DOUBLE_EQ(p().DRohr, 0.018);
  EXPECT_NEAR(p().Fliessgeschwindigkeit, 0.393, 5e-4);
}

// Before the loop has run its owner's flow is 0: the stored diameters stay,
// nothing is said, and cancel leaves the loop as it was.
TEST_F(KollkreisdlgTest, BeforeTheFirstRunTheStoredDiametersStay) {
  // Not fixed, so the dialog would size the pipes if there were a flow; 22 and 18 mm are values it
  // must leave alone.
  p().DurchmesserFest = 0;
  p().DRohr = 0.022;
  p().DZwischen = 0.018;
  const std::vector<uint8_t> vorher = bytes();
  EXPECT_EQ(zeige("BtnAbbruch", [](TKollkreisdlg& d) {
              EXPECT_DOUBLE_EQ(d.ndurchmesser->GetWert(), 0.022);
              EXPECT_DOUBLE_EQ(d.ndurchmesserzwischen->GetWert(), 0.018);
            }),
            2);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_TRUE(meldungen.Nachrichten.empty());
  EXPECT_EQ(bytes(), vorher);
}

TEST_F(KollkreisdlgTest, ALongTypeHasAHint) {
  // A reference to the collector's own identification, so the changed type appears in the next
  // dialog opened. 46 characters still do without a hint, 47 need one.
  TKomponentenKennung& kennung = *kreis().Kollektor()->getKennungPtr();
  for (size_t laenge : {46u, 47u}) {
    kennung.Typ = std::string(laenge, 'T');
    zeige("BtnAbbruch", [&](TKollkreisdlg& d) { EXPECT_EQ(d.ltyp1->toolTip().isEmpty(), laenge < 47) << laenge; });
  }
}

TEST_F(KollkreisdlgTest, TheAnnualValuesFollowTheTilt) {
  p().Aufstellwinkel = 0.0;
  zeige("BtnAbbruch", [&](TKollkreisdlg& d) {
    const QString flach = d.LQ_mm->text();
    EXPECT_FALSE(flach.isEmpty());
    EXPECT_FALSE(d.LQ_Bez->text().isEmpty());
    verlasse(*d.nneigung, 45.0);
    EXPECT_NE(d.LQ_mm->text(), flach);
    // The tilt is in the loop's parameters while the dialog is still open; Cancel has to undo it,
    // as checked after closing.
    EXPECT_NEAR(p().Aufstellwinkel, pi / 4, 1e-9);
  });
  EXPECT_DOUBLE_EQ(p().Aufstellwinkel, 0.0);  // cancel
}

TEST_F(KollkreisdlgTest, TheGrossYieldsOpenFromTheButtonWhenTheProgramShowsThem) {
  // The switch is off here; it has to be set before opening, so a second dialog is needed to see
  // the button.
  zeige("BtnAbbruch", [](TKollkreisdlg& d) { EXPECT_TRUE(d.BtnBruttoWaermeertraege->isHidden()); });
  Pfade().BruttowaermeertraegeSichtbar = true;
  zeige("BtnAbbruch", [](TKollkreisdlg& d) {
    ASSERT_FALSE(d.BtnBruttoWaermeertraege->isHidden());
    d.BtnBruttoWaermeertraege->click();
  });
  EXPECT_EQ(geoeffnet, std::vector<std::string>{"DlgBruttowaermeertraege"});
}

// The distance takes the site's lowest noon sun (latitude 45°: 90 - 45 -
// 23.45) and the loop's tilt; the calculation left with Cancel keeps the
// roof pitch it had.
TEST_F(KollkreisdlgTest, MinimumDistanceFromTheSiteAndCancelKeepsThePitch) {
  p().Aufstellwinkel = pi / 4;
  double pitchShown = -1;
  // Serves two dialogs, one inside the other: first the loop dialog, then, from within the click
  // on its button, the distance dialog. The type of the dialog decides which part runs.
  const TDialogOeffner alt = SetzeDialogOeffner([&](QDialog& d) -> int {
    d.show();
    if (auto* abstand = dynamic_cast<TDlgMindestAbstand*>(&d)) {
      EXPECT_TRUE(abstand->aFrame->HTMLabel1->isHidden());
      verlasse(*abstand->aFrame->AdvNEditAlpha, 10.0);
      pitchShown = abstand->aFrame->Mindestabstand()->Daten.Alpha;
      return QDialog::Rejected;
    }
    auto& k = dynamic_cast<TKollkreisdlg&>(d);
    // A reference, so the later checks see what the dialog has recalculated since.
    const TMindestabstandDaten& m = k.Mindestabstand().Daten;
    EXPECT_NEAR(m.Gamma, 21.55, 0.01);
    EXPECT_NEAR(m.Beta, 45.0, 1e-9);
    EXPECT_DOUBLE_EQ(m.Datum, MindestabstandDatumNord);
    EXPECT_GT(m.d, 0.0);
    EXPECT_FALSE(k.BtnMindestabstand->isHidden());
    k.BtnMindestabstand->click();
    EXPECT_DOUBLE_EQ(pitchShown, 10.0);
    // The 10° was in effect in the distance dialog but did not get through to the loop dialog
    // after Cancel.
    EXPECT_DOUBLE_EQ(m.Alpha, 0.0);
    verlasse(*k.nneigung, 30.0);
    k.nneigungChange();
    EXPECT_NEAR(m.Beta, 30.0, 1e-9);
    d.findChild<QPushButton*>("BtnAbbruch")->click();
    return d.result();
  });
  int32_t code = -10;
  kreis().showdialog(code, nullptr);
  // The opener refers to local variables of this test and must not outlive them.
  SetzeDialogOeffner(alt);
  // Checked again outside: had the opener never run, the checks inside it would have been skipped
  // and the value would still be -1.
  EXPECT_DOUBLE_EQ(pitchShown, 10.0);
}

}  // namespace
