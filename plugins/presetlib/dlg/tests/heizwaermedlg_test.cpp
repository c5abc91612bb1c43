// The heating-demand dialogs on a heating demand of their own at 0 °C: the
// three demand modes with the live calculation, the monthly form and its
// cell checks, the window type, measured data and the way in through the
// table of component dialogs.
#include "plugins/presetlib/dlg/heizwaermedlg.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <cstring>
#include <numbers>
#include <numeric>

#include <gtest/gtest.h>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/ui/dialogoeffner.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/presetlib/dlg/heizwaermemonatlichdlg.h"
#include "plugins/presetlib/dlg/presetdialoge.h"
#include "plugins/presetlib/heizwaerme.h"

namespace {

// The defaults at 0 °C: 81,328.79 Wh on every operating day.
constexpr double Tagesbedarf = 81328.79 * 3600;  // [J]
constexpr double KWh = 3.6e6;                     // [J]

// Each test works on one component, hw, which lives from SetUp to TearDown. The order inside a
// test is: change werte or the measured data, call vorbereiten() so that hw calculates from them,
// then call zeige(), which binds a dialog to hw.
class HeizwaermeDlgTest : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    // The sun is a half sine that is 0 at 6 and 18 o'clock and peaks at hour 12 with 500 * sin(pi
    // * 6 / 12) = 500. At hour 0 the sine is -1, which max() lifts to 0. Direct and diffuse get
    // half each, so they add up to the global value. The other series keep the zeros of
    // make_unique, which gives the 0 °C.
    for (int h = 0; h < StundenImJahr; ++h) {
      const double sonne = std::max(0.0, 500 * std::sin(std::numbers::pi * (h % 24 - 6) / 12.0));
      (*werte)[ReiheGlobal * StundenImJahr + h] = sonne;
      (*werte)[ReiheDirekt * StundenImJahr + h] = sonne / 2;
      (*werte)[ReiheDiffus * StundenImJahr + h] = sonne / 2;
    }
    // The latitude is kept in radians, hence the conversion from 48 degrees.
    wetter.Breitengrad = 48 * std::numbers::pi / 180;
    wetter.Normaussentemperatur = -12;
    // The weather holds the address of the fixture's pointer, not of the table, so zeiger and
    // werte both have to outlive the calculations of hw.
    wetter.Stundenwerte = &zeiger;
    ++Pfade().Urkompindex;
    hw = new THeizwaerme;
    hw->init(true, "HeizwaErme", &fenster, nullptr, 0, 0);
    hw->setparams(&wetter);
    vorbereiten();
  }
  // The dialog is bound to hw and goes first. The opener is emptied because the one set by
  // beantworteMonatsform captures this fixture and would outlive it.
  void TearDown() override {
    dialog.reset();
    SetzeDialogOeffner({});
    TAbstractKomp* k = hw;
    GibKomponenteFrei(k);
    DlgUmgebung::TearDown();
  }
  // Runs the component's advance calculation again, without measured data when messdaten is null.
  // A test that alters the hourly table has to call this before zeige(), as SetUp has already
  // calculated with the sunny table.
  void vorbereiten(TDatenimportRec* messdaten = nullptr) {
    bool bereit = false;
    hw->vorausrechne(nullptr, bereit, messdaten);
  }
  // Binding comes before show(), so the dialog appears with the component's values. The reference
  // holds until the next zeige() or TearDown, which destroy the dialog.
  THeizwaermedlg& zeige() {
    dialog = std::make_unique<THeizwaermedlg>();
    BindeDialog(*dialog, *hw, -10);
    dialog->show();
    return *dialog;
  }
  // Answers the monthly form: `aktion` acts on it, then OK or cancel.
  void beantworteMonatsform(std::function<void(THeizwaermeMonatlichDlg&)> aktion, const char* knopf) {
    // The opener stays installed until the next call or TearDown. It keeps the pointer knopf, not
    // a copy of the text, so pass a string literal. A dialog of another class is rejected at once
    // and does not count in formen.
    SetzeDialogOeffner([this, aktion, knopf](QDialog& d) {
      auto* form = dynamic_cast<THeizwaermeMonatlichDlg*>(&d);
      if (form == nullptr) return int{QDialog::Rejected};
      ++formen;
      d.show();
      aktion(*form);
      d.findChild<QPushButton*>(knopf)->click();
      // A refused click leaves the form visible and without a result of its own, so this case is
      // reported as rejected. The form is hidden afterwards either way.
      const int ergebnis = d.isVisible() ? int{QDialog::Rejected} : d.result();
      d.hide();
      return ergebnis;
    });
  }
  // Imitates a user who types a value and leaves the field. Text set by program leaves a QLineEdit
  // unmodified and does not emit editingFinished, so both are supplied by hand.
  static void verlasse(TNEdit& edit, double wert) {
    edit.SetWert(wert);
    edit.setModified(true);
    emit edit.editingFinished();
  }
  // Column 1 holds the values: row 0 is the heading with the unit, rows 1 to 12 are the months and
  // row 13 is the sum. Row 3 is therefore March, index 2 in Werte().
  static void tippeZelle(THeizwaermeMonatlichDlg& form, int zeile, const char* text) {
    form.Eingabegrid->item(zeile, 1)->setText(QString::fromUtf8(text));
  }
  THeizwaermeParameter& p() { return hw->Parameter(); }
  // Returns the texts as one list, so that a single comparison checks their wording, number and
  // order.
  std::vector<std::string> meldungstexte() const {
    std::vector<std::string> texte;
    for (const TMeldung& m : meldungen.Meldungen) texte.push_back(m.Text);
    return texte;
  }

  std::unique_ptr<TStundenwerte> werte = std::make_unique<TStundenwerte>();
  // Initialised from werte and therefore declared after it, since members are initialised in the
  // order of their declaration.
  const TStundenwerte* zeiger = werte.get();
  TWetterDaten wetter;
  THeizwaerme* hw = nullptr;
  std::unique_ptr<THeizwaermedlg> dialog;
  // Counts the monthly forms opened, which shows whether a click on the mode led to the form.
  int formen = 0;
};

// Without sun on a vertical window the defaults at 0 °C give the hand values.
TEST_F(HeizwaermeDlgTest, MonthlyModeWithoutValuesOffersTheModelsMonthsAndCancelChangesNothing) {
  (*werte).fill(0);
  // SetUp calculated with sun, so the cleared table only takes effect through a second run.
  vorbereiten();
  THeizwaermedlg& d = zeige();
  // June starts at -1 so that the 0 expected below can only come from the form.
  double januar = 0, juni = -1;
  std::string einheit;
  beantworteMonatsform(
      [&](THeizwaermeMonatlichDlg& form) {
        januar = form.Werte()[0];
        juni = form.Werte()[5];
        einheit = form.Eingabegrid->item(0, 1)->text().toStdString();
      },
      "BtnAbbruch");
  d.RBMonatswerte->click();
  EXPECT_EQ(formen, 1);
  // The form works in kWh and the component in joules. January is 31 * 81.32879 = 2,521.19 kWh,
  // compared to within 0.01 kWh.
  EXPECT_NEAR(januar * KWh, 31 * Tagesbedarf, 1.0 * KWh / 100);
  EXPECT_EQ(juni, 0.0);  // June has no operating day
  EXPECT_EQ(einheit, "ErzeugerwaErmeabgabe [kWh]");
  // Cancelled: no months, and the mode stays the design heat load.
  for (double m : p().ErzeugerwaermeabgabenMonatlich) EXPECT_EQ(m, 0.0);
  EXPECT_TRUE(d.RBHeizlast->isChecked());
  // Vorgabetyp is 0 for the design heat load, 1 for the annual value and 2 for the monthly values.
  EXPECT_EQ(d.Berechnung()->Vorgabetyp, 0);

  // The empty action leaves the offered months as they are, so OK accepts the model's own values.
  beantworteMonatsform([](THeizwaermeMonatlichDlg&) {}, "BtnOK");
  d.RBMonatswerte->click();
  EXPECT_TRUE(d.RBMonatswerte->isChecked());
  EXPECT_NEAR(p().ErzeugerwaermeabgabenMonatlich[0], 31 * Tagesbedarf, 1e-3 * KWh);
  EXPECT_TRUE(d.BtnMonatswerte->isEnabled());
  // In this mode the design heat load is a result, so its field is locked.
  EXPECT_FALSE(d.NAuslegungsleistung->isEnabled());
  // The model's months give back the design heat load.
  EXPECT_NEAR(d.NAuslegungsleistung->GetWert(), 6500.0, 0.5);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  d.findChild<QPushButton*>("BtnOK")->click();
  EXPECT_EQ(p().Vorgabetyp, 2);
}

TEST_F(HeizwaermeDlgTest, TheMonthlyFormRefusesWhatIsNoNonNegativeNumber) {
  THeizwaermedlg& d = zeige();
  const struct {
    const char* text;
    const char* meldung;
  } faelle[] = {{"-5", "Der eingegebene Wert -5 ist nicht groEsZer oder gleich Null!"},
                {"abc", "'abc' ist kein guEltiger Gleitkommawert"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    meldungen.Meldungen.clear();
    bool offen = false;
    beantworteMonatsform(
        [&](THeizwaermeMonatlichDlg& form) {
          tippeZelle(form, 3, f.text);
          // This first OK is clicked inside the action and is refused. The form is closed only
          // afterwards, by the cancel button that the helper clicks once the cell has been
          // corrected.
          form.BtnOK->click();
          offen = form.isVisible();  // OK is refused while the cell is wrong
          EXPECT_EQ(form.Eingabegrid->currentRow(), 3);
          tippeZelle(form, 3, "100");
          EXPECT_EQ(form.Werte()[2], 100.0);
          const double summe = std::accumulate(form.Werte().begin(), form.Werte().end(), 0.0);
          EXPECT_EQ(form.Eingabegrid->item(13, 1)->text(), QString::number(summe, 'f', 2));
        },
        "BtnAbbruch");
    // The handler is called directly, so the form opens without a change of mode.
    d.BtnMonatswerteClick();
    EXPECT_TRUE(offen);
    // Exactly one message per case: neither the corrected cell nor the cancel adds another.
    EXPECT_EQ(meldungstexte(), std::vector<std::string>{f.meldung});
  }
}

// A month the model cannot reach is reported with its name as soon as the
// form is closed; the values stay as typed.
TEST_F(HeizwaermeDlgTest, ATooHighMonthIsReported) {
  (*werte).fill(0);
  vorbereiten();
  THeizwaermedlg& d = zeige();
  // Row 12 is December. Without sun a month of 31 operating days needs about 2,521 kWh, so 100,000
  // kWh is far out of reach.
  beantworteMonatsform([](THeizwaermeMonatlichDlg& form) { tippeZelle(form, 12, "100000"); }, "BtnOK");
  d.RBMonatswerte->click();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("im Monat Dezember ist zu hoch"), std::string::npos);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
  EXPECT_EQ(p().ErzeugerwaermeabgabenMonatlich[11], 100000 * KWh);
  // The month is counted from 0, so December is 11.
  EXPECT_EQ(d.Berechnung()->UnpassenderMonat, 11);
}

TEST_F(HeizwaermeDlgTest, AnAnnualDemandFitsTheDesignHeatLoad) {
  THeizwaermedlg& d = zeige();
  d.RBJahreswert->click();
  EXPECT_TRUE(d.NJahreswaermebedarf->isEnabled());
  EXPECT_FALSE(d.NAuslegungsleistung->isEnabled());
  // The edit takes joules: 20,000 kWh are 7.2e10 J.
  verlasse(*d.NJahreswaermebedarf, 20000 * KWh);
  // The edits show rounded values.
  const double pth = d.Berechnung()->Normwaermestrombedarf;
  EXPECT_GT(pth, 1000.0);
  EXPECT_NEAR(d.NAuslegungsleistung->GetWert(), pth, pth * 1e-3);
  // 130 is the gross floor area, the same value that is typed back in below. The specific demand
  // is the load divided by it, as 6,500 W would give 50 per unit of area.
  EXPECT_NEAR(d.NspezNormwaermebedarf->GetWert(), pth / 130, pth / 130 * 1e-3);
  EXPECT_FALSE(d.LJahreswaermebedarf->text().isEmpty());

  // An area that is no number leaves the values and clears the caption.
  d.NBruttogeschossflaeche->setText("abc");
  // setText clears the modified flag, so it is set again before the field is left. The helper
  // verlasse() cannot do this, as it only takes numbers.
  d.NBruttogeschossflaeche->setModified(true);
  emit d.NBruttogeschossflaeche->editingFinished();
  EXPECT_TRUE(d.LJahreswaermebedarf->text().isEmpty());
  // Compared exactly, because the load must not be calculated anew from the invalid area.
  EXPECT_EQ(d.Berechnung()->Normwaermestrombedarf, pth);
  // With the old area back, OK finds only valid fields and the load matches pth again.
  verlasse(*d.NBruttogeschossflaeche, 130);

  d.findChild<QPushButton*>("BtnOK")->click();
  EXPECT_EQ(p().Vorgabetyp, 1);
  EXPECT_NEAR(p().WaermebedarfJaehrlich, 20000 * KWh, 1.0);
  EXPECT_NEAR(p().Normwaermestrombedarf, pth, 1e-6);
}

TEST_F(HeizwaermeDlgTest, CancelLeavesTheComponentAsItWas) {
  // A copy of the whole parameter block, so the comparison after the cancel also covers fields
  // that the test does not name.
  std::vector<uint8_t> vorher(sizeof(THeizwaermeParameter));
  std::memcpy(vorher.data(), &p(), vorher.size());
  THeizwaermedlg& d = zeige();
  verlasse(*d.NAuslegungsleistung, 9000);
  verlasse(*d.NQInnen, 20);
  // An edit reaches the component as soon as the field is left. Cancel therefore has to put the
  // old values back, not merely drop the new ones.
  EXPECT_EQ(double{p().Normwaermestrombedarf}, 9000.0);
  d.findChild<QPushButton*>("BtnAbbruch")->click();
  EXPECT_EQ(std::memcmp(vorher.data(), &p(), vorher.size()), 0);
}

// A glazing with less transmission lets in less sun: the irradiance is
// computed again before the demand, which rises.
TEST_F(HeizwaermeDlgTest, TheWindowTypeRecomputesTheIrradianceFirst) {
  THeizwaermedlg& d = zeige();
  // Hour 12 of the first day, where the fixture's sun has its peak.
  const size_t mittag = 12;
  const double sonneVorher = hw->Fenstereinstrahlung(Sued)[mittag];
  const double bedarfVorher = d.Berechnung()->Jahresbedarf;
  ASSERT_GT(sonneVorher, 0.0);
  d.CBFenstertyp->setCurrentIndex(6);
  // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
  // signal is sent by hand.
  emit d.CBFenstertyp->activated(6);
  EXPECT_EQ(p().Fenstertyp, 6);
  EXPECT_LT(hw->Fenstereinstrahlung(Sued)[mittag], sonneVorher);
  EXPECT_GT(d.Berechnung()->Jahresbedarf, bedarfVorher);
  EXPECT_NEAR(d.NJahreswaermebedarf->GetWert(), d.Berechnung()->Jahresbedarf, d.Berechnung()->Jahresbedarf * 1e-3);
}

TEST_F(HeizwaermeDlgTest, MeasuredHeatingMakesTheTemperaturesReadOnly) {
  TDatenimportRec messdaten{};
  messdaten.Aktiv = 1;
  messdaten.MitHeizung = 1;
  messdaten.Heizgrenztemperatur = 15;
  messdaten.Raumtemperatur = 20;
  // Differs from the -12 of the weather data, so the two sources cannot be mistaken for each
  // other.
  messdaten.Normaussentemperatur = -10;
  vorbereiten(&messdaten);
  THeizwaermedlg& d = zeige();
  for (TNEdit* e : {d.NNorminnentemperatur, d.NNormaussentemperatur, d.NHeizgrenztemperatur}) {
    EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
  }
  EXPECT_EQ(d.NNorminnentemperatur->GetWert(), 20.0);
  EXPECT_EQ(d.StatusBar1->currentMessage().toStdString(), "Datenimport aktiviert");
  // Measured data fix the temperatures only; the design heat load can still be entered.
  EXPECT_TRUE(d.NAuslegungsleistung->isEnabled());
}

TEST_F(HeizwaermeDlgTest, TheComponentOpensItsDialogThroughTheTable) {
  // The table has to be filled before showdialog, which finds the dialog class through it.
  RegistrierePresetdialoge();
  std::string gezeigt;
  SetzeDialogOeffner([&](QDialog& d) {
    d.show();
    gezeigt = d.objectName().toStdString();
    d.findChild<QPushButton*>("BtnAbbruch")->click();
    return d.result();
  });
  // Starts at a value other than the expected 2, so the result must have been written by
  // showdialog.
  int32_t code = -10;
  hw->showdialog(code, nullptr);
  EXPECT_EQ(gezeigt, "THeizwaermedlg");
  EXPECT_EQ(code, 2);
}

}  // namespace
