// The process-heat dialogs on loads of their own: the annual figures, the
// temperature order on OK, measured data, the operating-days page and the
// flow of the fixed-flow load shown per hour.
#include <QStatusBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/presetlib/dlg/presetdialoge.h"
#include "plugins/presetlib/dlg/prozesswaerme100dlg.h"
#include "plugins/presetlib/dlg/prozesswaermedlg.h"
#include "plugins/presetlib/lastgang.h"
#include "plugins/presetlib/prozesswaerme.h"
#include "plugins/presetlib/prozesswaerme100.h"

namespace {

// The profile place of a new load is filled through the factory.
TAbstractKomp* lastgangFabrik(const std::string&, const std::string& klasse) {
  // Serves the profile class only and returns null for other classes. The caller takes over the
  // new object.
  if (!GleichOhneGross(klasse, "TLastgang")) return nullptr;
  ++Pfade().Urkompindex;
  return new TLastgang;
}

// The load is a member, not a heap object, so it is closed with done() and not released. The
// factory has to be in place before init and the default values, because the load gets its profile
// through it.
class ProzesswaermeDlgTest : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    m_fabrik = SetzeKomponentenFabrik(lastgangFabrik);
    ++Pfade().Urkompindex;
    last.init(true, "ProzesswaErme", &fenster, nullptr, 0, 0);
    last.setzedefaultwerte(0, nullptr);
    // The tests rely on the profile, and the next line already uses it, so a missing one ends the
    // setup here.
    ASSERT_NE(last.Lastgang(), nullptr);
    last.Lastgang()->setzedefaultwerte(0, nullptr);
  }
  void TearDown() override {
    last.done();
    // Puts back the factory that SetUp replaced, after the load has been closed.
    SetzeKomponentenFabrik(m_fabrik);
    SetzeDialogOeffner({});
    DlgUmgebung::TearDown();
  }
  // Formats an energy with its unit, so that the labels can be compared as text without a fixed
  // unit or number of decimals.
  static QString energie(double joule) { return QtText(WertMitEinheit("Eth", -1, joule)); }
  TProzesswaermeParameter& p() { return last.Parameter(); }
  TProzesswaerme last;
  TKomponentenFabrik m_fabrik = nullptr;
};

// 20 kWh on every day of the year: 7,300 kWh, and the largest hour of the
// table; leaving the operating-days page counts the days again.
TEST_F(ProzesswaermeDlgTest, ShowsTheAnnualAndTheLargestHourlyDemand) {
  TProzesswaermeDLG dialog;
  BindeDialog(dialog, last, 0);
  zeige(dialog, [&] {
    // One day is 71,999,998.4 J, 1.6 J short of 20 kWh. Over 365 days this makes 584 J, which the
    // tolerance of 1,000 J covers.
    EXPECT_NEAR(last.Jahresbedarf(), 7300 * 3.6e6, 1e3);  // 365 x 71,999,998.4 J
    EXPECT_EQ(dialog.LJahresQB->text(), energie(7300 * 3.6e6));
    EXPECT_GT(last.MaxStundenbedarf(), 0);
    EXPECT_EQ(dialog.LMaxQB->text(), energie(last.MaxStundenbedarf()));
    EXPECT_EQ(dialog.lbezeichner->text(), "Mehrfamilienhaus");
    EXPECT_FALSE(dialog.lkennwerte->isVisible());
    EXPECT_EQ(dialog.windowTitle(), "ProzesswaErme");

    dialog.PageControl1->setCurrentWidget(dialog.TSBetriebszeiten);
    // Switches off the tenth day directly in the parameters, while the operating-days page is
    // open. The label follows only when the page is left: 364 days give about 7,280 kWh.
    p().Betriebstage[9] = 0;  // as the clock sets it
    dialog.PageControl1->setCurrentWidget(dialog.TabSheet1);
    EXPECT_EQ(dialog.LJahresQB->text(), energie(364 * 71999998.4));
    dialog.BtnAbbruch->click();
  });
}

// OK stays on the first page with the message unless supply, minimum supply
// and return fall in this order; equal temperatures are allowed.
TEST_F(ProzesswaermeDlgTest, OkWantsTheTemperaturesInOrder) {
  // In each of the first two cases just one neighbouring pair is out of order: 80 below 90, then
  // 60 below 70. They come before the valid cases, because all four share one load and a valid
  // case stores its temperatures in it.
  const struct {
    const char *vorlauf, *minimum, *ruecklauf;
    bool richtig;
  } faelle[] = {
      {"80", "90", "40", false}, {"80", "60", "70", false}, {"80", "80", "80", true}, {"90", "70", "50", true}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.minimum) + " " + f.ruecklauf);
    meldungen.Meldungen.clear();
    TProzesswaermeDLG dialog;
    BindeDialog(dialog, last, 0);
    const int code = zeige(dialog, [&] {
      tippe(*dialog.NVorlauftemperatur, f.vorlauf);
      tippe(*dialog.NMinVorlauftemperatur, f.minimum);
      tippe(*dialog.NRuecklauftemperatur, f.ruecklauf);
      // Leaves the first page, so that the check below proves that a refused OK brings it back.
      dialog.PageControl1->setCurrentWidget(dialog.TSBetriebszeiten);
      dialog.BtnOK->click();
      // OK has already closed the dialog in a valid case, so there is nothing left to check or
      // cancel.
      if (f.richtig) return;
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.TabSheet1);
      ASSERT_EQ(meldungen.Meldungen.size(), 1u);
      EXPECT_EQ(meldungen.Meldungen[0].Text,
                "Die Temperaturen muEssen in der folgenden Reihenfolge sein:\r\n\n\r 1. Vorlauftemperatur (am "
                "hoEchsten)\r\n 2. min. Vorlauftemperatur\r\n 3. RuEcklauftemperatur (am niedrigsten)");
      dialog.BtnAbbruch->click();
    });
    // An accepted dialog reports the changed parameters on top of OK. A cancelled one leaves the
    // load alone: the minimum is still 60, although 90 was typed in the first case.
    EXPECT_EQ(code, f.richtig ? DialogOK + DialogParameterGeaendert : DialogAbbruch);
    if (f.richtig) EXPECT_EQ(p().Ruecklauftemperatur, std::stod(f.ruecklauf));
    else EXPECT_EQ(p().MinVorlauftemperatur, 60.0);
  }
}

TEST_F(ProzesswaermeDlgTest, MeasuredDataDisableTheFourEdits) {
  TProzesswaermeImportRec messdaten{};
  messdaten.Aktiv = messdaten.MitProzesswaerme = 1;
  messdaten.Vorlauftemperatur = 85;
  messdaten.MinVorlauftemperatur = 65;
  messdaten.Ruecklauftemperatur = 45;
  bool bereit = true;
  // The load takes the measured data over here, so this has to come before the dialog is bound.
  last.vorausrechne(nullptr, bereit, &messdaten);
  TProzesswaermeDLG dialog;
  BindeDialog(dialog, last, 0);
  zeige(dialog, [&] {
    EXPECT_EQ(dialog.StatusBar1->currentMessage(), "Datenimport aktiviert");
    for (TNEdit* edit : {dialog.NTagesBedarf, dialog.NVorlauftemperatur, dialog.NMinVorlauftemperatur,
                         dialog.NRuecklauftemperatur})
      EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
    double vorlauf = 0;
    // The field is locked but still shows a value: the supply temperature of the measured data.
    ASSERT_TRUE(GueltigerWert(*dialog.NVorlauftemperatur, vorlauf));
    EXPECT_EQ(vorlauf, 85);
    dialog.BtnAbbruch->click();
  });
}

// The load's showdialog opens the registered dialogs.
TEST_F(ProzesswaermeDlgTest, ShowdialogOpensTheRegisteredDialogs) {
  RegistrierePresetdialoge();
  QString name;
  // The opener only notes the name and answers with cancel, so no window appears. Both calls below
  // use it, and the second one overwrites the name.
  SetzeDialogOeffner([&](QDialog& d) {
    name = d.objectName();
    return static_cast<int>(DialogAbbruch);
  });
  int32_t code = 0;
  last.showdialog(code, nullptr);
  EXPECT_EQ(name, "TProzesswaermeDLG");
  EXPECT_EQ(code, DialogAbbruch);

  // A second component with an index of its own. The fixture does not know it, so the test calls
  // init and done itself.
  TProzesswaerme100 voll;
  ++Pfade().Urkompindex;
  voll.init(true, "", &fenster, nullptr, 0, 0);
  code = 0;
  voll.showdialog(code, nullptr);
  EXPECT_EQ(name, "TProzesswaerme100DLG");
  voll.done();
}

// 1 kg/s is shown as 3,600 per hour, and what is typed per hour is stored
// back per second.
TEST_F(ProzesswaermeDlgTest, TheFixedFlowIsShownPerHour) {
  TProzesswaerme100 voll;
  ++Pfade().Urkompindex;
  voll.init(true, "", &fenster, nullptr, 0, 0);
  voll.setzedefaultwerte(0, nullptr);
  TProzesswaerme100DLG dialog;
  BindeDialog(dialog, voll, 0);
  const int code = zeige(dialog, [&] {
    double stuendlich = 0;
    ASSERT_TRUE(GueltigerWert(*dialog.NVolumenstrom, stuendlich));
    // The parameter holds the flow per second: 1 * 3,600 = 3,600 per hour.
    EXPECT_NEAR(stuendlich, 3600, 1e-9);
    EXPECT_EQ(dialog.windowTitle(), "ProzesswaErme mit 100% Deckung");
    dialog.BtnOK->click();
  });
  // OK without an edit gives the plain code, and the flow is still exactly 1.0, so the conversion
  // to hours and back leaves no rounding error behind.
  EXPECT_EQ(code, DialogOK);  // nothing changed
  EXPECT_EQ(voll.Parameter().Volumenstrom, 1.0);

  TProzesswaerme100DLG zweiter;
  BindeDialog(zweiter, voll, 0);
  zeige(zweiter, [&] {
    // 7,200 per hour are 7,200 / 3,600 = 2 per second. The return temperature is stored as typed,
    // without conversion.
    tippe(*zweiter.NVolumenstrom, "7200");
    tippe(*zweiter.NRuecklaufTemperatur, "25");
    zweiter.BtnOK->click();
  });
  EXPECT_NEAR(voll.Parameter().Volumenstrom, 2.0, 1e-12);
  EXPECT_EQ(voll.Parameter().RuecklaufTemperatur, 25.0);
  voll.done();
}

}  // namespace
