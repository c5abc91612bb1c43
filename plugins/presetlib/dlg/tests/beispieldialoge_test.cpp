// The dialogs of the bundled example's weather and load components, opened
// through the dialog library as the windowed program opens them.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <cstring>

#include <gtest/gtest.h>

#include "foundation/komponenten/ladedialog.h"
#include "plugins/basis/messdatenimport.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/presetlib/dlg/wwverbraucherdlg.h"
#include "plugins/presetlib/warmwasserverbraucher.h"

namespace {

// Returns a copy, not the span, which would go on showing the live parameters and make a
// comparison of before and after compare the block with itself. The cast throws if the component
// is not a TUrKomp.
std::vector<uint8_t> bytes(TAbstractKomp& k) {
  const std::span<uint8_t> b = dynamic_cast<TUrKomp&>(k).Parameterbytes();
  return {b.begin(), b.end()};
}

class LastgangBeispielTest : public BeispielUmgebung {};

// The example's profile opens its editor once the dialog libraries are
// loaded; cancel leaves it as it was.
TEST_F(LastgangBeispielTest, TheExamplesProfileOpensTheEditor) {
  ladeDialogbibliotheken();
  TAbstractKomp& profil = unter("Lastgang");
  const std::vector<uint8_t> vorher = bytes(profil);
  std::string gezeigt;
  // The installed function takes the place of the modal loop: it shows the dialog, presses a
  // button and returns the result, so the test never waits for input.
  const TDialogOeffner alt = SetzeDialogOeffner([&](QDialog& d) {
    d.show();
    gezeigt = d.objectName().toStdString();
    d.findChild<QPushButton*>("BtnAbbruch")->click();
    return d.result();
  });
  // A start value that differs from the expected result, so that the 2 below must have been
  // written by showdialog.
  int32_t code = -10;
  profil.showdialog(code, nullptr);
  // The opener captures locals of this test by reference and must not stay installed after they
  // are gone.
  SetzeDialogOeffner(alt);
  EXPECT_EQ(gezeigt, "TLastgangDlg");
  EXPECT_EQ(code, 2);
  EXPECT_EQ(bytes(profil), vorher);
}

class WWverbraucherDlgTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    ladeDialogbibliotheken();
  }
  TAbstractKomp& ww() { return unter("Warmwasserverbraucher"); }
  // Refers to the component's live parameter block, so a test can set values before the dialog
  // opens and read what it left behind.
  TWWVerbraucherParameter& p() {
    return *reinterpret_cast<TWWVerbraucherParameter*>(dynamic_cast<TUrKomp&>(ww()).Parameterbytes().data());
  }
  // Shows the consumer's dialog through its showdialog, lets `pruefe` look
  // at it and closes it with the button; the result code.
  template <typename Pruefe>
  int32_t zeige(const char* knopf, Pruefe pruefe) {
    const TDialogOeffner alt = SetzeDialogOeffner([&](QDialog& d) {
      d.show();
      auto* dialog = dynamic_cast<TWWverbraucherDlg*>(&d);
      EXPECT_NE(dialog, nullptr);
      // EXPECT_NE does not end the function, hence the test for null. The button is pressed in
      // either case, so the dialog still closes.
      if (dialog != nullptr) pruefe(*dialog);
      d.findChild<QPushButton*>(knopf)->click();
      return d.result();
    });
    int32_t code = -10;
    ww().showdialog(code, nullptr);
    SetzeDialogOeffner(alt);
    return code;
  }
  TDatenimportRec messdaten{};
  // Imitates typing without moving the focus: it sets the value, marks the edit as changed by hand
  // and emits the signal that leaving it would give.
  static void tippe(TNEdit& edit, double wert) {
    edit.SetWert(wert);
    edit.setModified(true);
    emit edit.editingFinished();
  }
};

// The consumer takes the climate's cold water while its dialog fills; the
// dialog compares with what it was before, so cancel leaves it byte-equal
// and OK without an edit reports changed parameters.
TEST_F(WWverbraucherDlgTest, ColdWaterFromTheClimateIsAChangeOnlyOnOK) {
  p().KWAusKlima = 1;
  // Both stored values are meant to differ from the climate's, otherwise the test could not tell
  // whether they were replaced.
  p().TKWFeb = 2.5;
  p().TKWAug = 33.5;
  const std::vector<uint8_t> vorher = bytes(ww());
  double februar = 0;
  EXPECT_EQ(zeige("BtnAbbruch", [&](TWWverbraucherDlg& d) { februar = d.NTKWFeb->GetWert(); }), 2);
  EXPECT_NE(februar, 2.5);  // the climate's value was shown
  EXPECT_EQ(bytes(ww()), vorher);
  EXPECT_EQ(zeige("BtnOK", [](TWWverbraucherDlg&) {}), DialogParameterGeaendert + 1);
  EXPECT_NE(p().TKWFeb, 2.5);
}

TEST_F(WWverbraucherDlgTest, TheAnnualVolumeGivesTheDailyVolumeOverTheOperatingDays) {
  // With each day in operation the yearly volume is spread over 365 days: 36.5 entered is stored
  // as 36500, and 36500 / 365 gives 100 a day, which the daily edit shows as 0.1.
  std::fill(std::begin(p().Betriebstage), std::end(p().Betriebstage), uint8_t{1});
  zeige("BtnOK", [&](TWWverbraucherDlg& d) {
    // The click switches from the daily to the yearly figure, which enables the one edit and
    // disables the other; Tagesangabe is 0 after OK for the same reason.
    d.RBJahresverbrauch->click();
    EXPECT_FALSE(d.NTagesVerbrauch->isEnabled());
    EXPECT_TRUE(d.NJahresverbrauch->isEnabled());
    tippe(*d.NJahresverbrauch, 36.5);
    EXPECT_DOUBLE_EQ(d.Daten().Tagesvolumen, 100.0);
    EXPECT_NEAR(d.NTagesVerbrauch->GetWert(), 0.1, 1e-9);
  });
  EXPECT_EQ(p().Tagesangabe, 0);
  EXPECT_DOUBLE_EQ(p().Jahresverbrauch, 36500.0);
}

TEST_F(WWverbraucherDlgTest, WithoutItsOwnColdWaterTheEditsHideAndTheStoredValuesCount) {
  p().mitKW = 0;
  p().KWAusKlima = 0;
  double energie[2] = {};
  int i = 0;
  for (double kalt : {10.0, 20.0}) {
    // Equal values for both months make the cold water constant over the year, so the two runs
    // differ in one temperature only.
    p().TKWFeb = p().TKWAug = kalt;
    zeige("BtnAbbruch", [&](TWWverbraucherDlg& d) {
      EXPECT_TRUE(d.NTKWFeb->isHidden());
      EXPECT_TRUE(d.NTKWAug->isHidden());
      energie[i++] = d.Daten().Jahresenergie;
    });
  }
  // Colder water needs more heat. Going by the temperature rise alone, a target of 60 would give
  // 50 / 40 = 1.25 between the two runs, above the 1.2 asked for.
  EXPECT_GT(energie[0], energie[1] * 1.2);
}

TEST_F(WWverbraucherDlgTest, TheCirculationFlowShowsADashWithoutATemperatureDrop) {
  p().Zirkulation = 1;
  for (double spreizung : {3.0, 0.0, -1.0}) {
    SCOPED_TRACE(spreizung);
    p().ZirkSpreizung = spreizung;
    zeige("BtnAbbruch", [&](TWWverbraucherDlg& d) {
      // One comparison covers both directions: a drop of 3 must not show the dash, while 0 and -1
      // must.
      EXPECT_EQ(d.LVolstromZirk1->text() == "-", spreizung <= 0) << d.LVolstromZirk1->text().toStdString();
    });
  }
}

// A stand-in for the common load dialog that hands back a file that does
// not exist.
void fehlendeDatei(char* ergebnis, int32_t maxLaenge, const char*, uint8_t, uint8_t, Ladeinfo*, TKomponentenKennung*,
                   const char*, const char*) {
  std::strncpy(ergebnis, "/gibt/es/nicht.kom", static_cast<size_t>(maxLaenge));
}

TEST_F(WWverbraucherDlgTest, AProfileFileThatDoesNotExistLeavesTheProfile) {
  TAbstractKomp* vorher = ww().findeKomponente("Lastgang");
  const std::vector<uint8_t> profil = bytes(*vorher);
  const TShowladedialog0 alt = Ladedialog();
  const size_t gemeldet = meldungen.Meldungen.size();
  SetzeLadedialog(fehlendeDatei);
  // The dialog is closed with OK, so a profile changed by the failed choice would not be undone by
  // a cancel.
  zeige("BtnOK", [](TWWverbraucherDlg& d) { d.btnauswaehlen->click(); });
  SetzeLadedialog(alt);
  // The same pointer shows that the profile was not replaced, the same bytes that it was not
  // altered in place, and the message count that nothing was reported.
  EXPECT_EQ(ww().findeKomponente("Lastgang"), vorher);
  EXPECT_EQ(bytes(*vorher), profil);
  EXPECT_EQ(meldungen.Meldungen.size(), gemeldet);
}

// A measured-data file standing in for the import: an energy column.
class TMessenergie : public TMessdatenQuelle {
 public:
  // Only the energy column has a position; the other names get 0.
  int32_t getSpalte(const std::string& name) override { return name == "E-WW Vorg" ? 3 : 0; }
  // Gives one series for each requested position, 500 for each hour of the year, whatever the
  // position is.
  std::vector<std::vector<double>> LeseSpalten(const std::vector<int32_t>& positionen) override {
    return std::vector<std::vector<double>>(positionen.size(), std::vector<double>(StundenImJahr, 500.0));
  }
};

TEST_F(WWverbraucherDlgTest, MeasuredEnergyMakesTemperaturesAndVolumesReadOnly) {
  Pfade().DatenimportSichtbar = true;
  // The factory has to be in place before vorausrechne receives the active import record below, so
  // that the component reads this source and no real file.
  const TMessdatenImportFabrik alt =
      SetzeMessdatenImportFabrik([](const std::string&) { return std::make_unique<TMessenergie>(); });
  messdaten.Aktiv = 1;
  messdaten.MitWWEnergie = 1;
  messdaten.WWSolltemperatur = 55;
  messdaten.KaltwasserFebruar = messdaten.KaltwasserAugust = 12;
  messdaten.WWVerbrauchTag = 200;
  bool bereit = true;
  ww().vorausrechne(nullptr, bereit, &messdaten);
  zeige("BtnAbbruch", [](TWWverbraucherDlg& d) {
    for (QWidget* w : std::initializer_list<QWidget*>{d.NSolltemperatur, d.NTKWFeb, d.NTKWAug, d.NTagesVerbrauch,
                                                      d.NJahresverbrauch, d.RBTagesverbrauch, d.RBJahresverbrauch})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The circulation is not part of the import, so its box must stay usable while the edits above
    // are locked.
    EXPECT_TRUE(d.CBZirkulation->isEnabled());
    // isVisible is true only while the window itself is shown, which the opener in zeige sees to
    // before this runs.
    EXPECT_TRUE(d.StatusBar1->isVisible());
    EXPECT_EQ(d.StatusBar1->currentMessage().toStdString(), "Datenimport aktiviert");
  });
  // The component is prepared once more with the import switched off before the factory and the
  // path setting are put back, so that the test ends without active measured data.
  messdaten.Aktiv = 0;
  ww().vorausrechne(nullptr, bereit, &messdaten);
  SetzeMessdatenImportFabrik(alt);
  Pfade().DatenimportSichtbar = false;
}

}  // namespace
