// The hot-water heater's dialog on a heater with its real places that an
// owner ran once (or never): the flows computed from the charging time, the
// speed-controlled pump and the set temperature, a new exchanger's nominal
// flow, the exchanger panel's caption and choice, and the legionella page.
#include "plugins/storagelib/dlg/wwbereiterdlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "foundation/ui/nedit.h"
#include "foundation/ui/zeitedit.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/storagelib/dlg/speicherdialoge.h"
#include "plugins/storagelib/dlg/tests/ladesystemdlgumgebung.h"
#include "plugins/storagelib/tests/wwbereiterumgebung.h"
#include "plugins/storagelib/dlg/tests/dlgseiten.h"
#include "plugins/storagelib/wwbereiter.h"

namespace {

class WWBereiterDlgTest : public LadesystemDlgUmgebung {
 protected:
  WWBereiterDlgTest() : LadesystemDlgUmgebung(&BereiterFabrik) {}
  void TearDown() override {
    heizer.reset();
    owner.reset();
    LadesystemDlgUmgebung::TearDown();
  }

  // A new heater in a variant window, under an owner of the class given;
  // its tank holds 0.3 m³.
  TWWbereiter& neu(const char* ownerKlasse = nullptr) {
    if (ownerKlasse != nullptr) {
      owner = std::make_unique<TWWbereiter>();
      owner->init(true, "", &fenster, nullptr, 0, 0);
      owner->getKennungPtr()->Klassenname = ownerKlasse;
    }
    heizer = std::make_unique<TWWbereiter>();
    heizer->init(true, "", &fenster, owner.get(), 0, 0);
    heizer->setzedefaultwerte(0, nullptr);
    OrvatParameter& tank = static_cast<Twwspeicherorvat*>(heizer->Speicher())->Parameter();
    tank.volumenspezifisch = 0;
    tank.Volumenfest = 0.3;
    return *heizer;
  }
  void laufeEinmal() {
    start.Tagesvolumen = 0.2;
    start.TWarmSoll = 60;
    start.TKalt = 10;
    heizer->initrechne(true, &start);
  }
  TWWbereiterBivdata& p() { return heizer->Parameter(); }
  void zeige(TWWBereiterDlg& dialog) {
    BindeDialog(dialog, *heizer, -10);
    dialog.show();
  }
  static void tippe(TNEdit& edit, const char* text) {
    edit.clear();
    QTest::keyClicks(&edit, text);
  }

  std::unique_ptr<TWWbereiter> owner, heizer;
  TWWBereitungStart start;
};

TEST_F(WWBereiterDlgTest, ShowdialogOpensIt) {
  RegistriereSpeicherdialoge();
  QString name;
  SetzeDialogOeffner([&](QDialog& d) {
    name = d.objectName();
    return static_cast<int>(DialogAbbruch);
  });
  int32_t code = -10;
  neu().showdialog(code, nullptr);
  EXPECT_EQ(code, DialogAbbruch);
  EXPECT_EQ(name.toStdString(), "TWWBereiterDlg");
}

// V x 1000 / (Ladezeit / 3600): 0.3 m³ in 1800 s is 600 l/h.
TEST_F(WWBereiterDlgTest, ComputedFlowsFollowTheChargingTimeAndTheLastRun) {
  struct Fall {
    const char* name;
    bool gelaufen;
    double ladezeit, volumenstrom;
  };
  const Fall faelle[] = {
      {"before any run", false, 3600, 0},
      {"after a run, 1800 s", true, 1800, 600},
      {"a charging time of 1e-7 s", true, 1e-7, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neu();
    if (f.gelaufen) laufeEinmal();
    p().Ladezeit = f.ladezeit;
    TWWBereiterDlg dialog;
    zeige(dialog);
    EXPECT_NEAR(dialog.npvolumenstrom->GetWert(), f.volumenstrom, 1e-9);
    EXPECT_NEAR(dialog.nsvolumenstrom->GetWert(), f.volumenstrom, 1e-9);
    EXPECT_FALSE(dialog.npvolumenstrom->isEnabled());
  }
  // Typing a charging time recomputes at once: 0.25 h.
  p().Ladezeit = 3600;
  TWWBereiterDlg dialog;
  zeige(dialog);
  tippe(*dialog.nladezeit, "0.25");
  EXPECT_NEAR(dialog.npvolumenstrom->GetWert(), 1200, 1e-9);
  // A circuit switched to fixed starts from the flow shown; one left
  // computed keeps its stored fixed flow.
  dialog.rbsvolfest->click();
  dialog.BtnOK->click();
  EXPECT_EQ(p().Ladezeit, 900);
  EXPECT_EQ(p().SSpezifisch, 0);
  EXPECT_NEAR(p().SVolumenstrom, 1200, 1e-9);
  EXPECT_EQ(p().PSpezifisch, 1);
  EXPECT_EQ(p().PVolumenstrom, 125);
}

TEST_F(WWBereiterDlgTest, UntickingTheSpeedControlTakesTheSetTemperatureOver) {
  neu();
  p().Drehzahlgeregelt = 1;
  p().SollTempFestGewaehlt = 1;
  TWWBereiterDlg dialog;
  zeige(dialog);
  EXPECT_TRUE(dialog.rbtssolabs->isChecked());
  EXPECT_TRUE(dialog.ntssolabs->isEnabled());
  dialog.chdrehzahlgeregelt->click();
  EXPECT_TRUE(dialog.rbtssolplus->isChecked());
  EXPECT_FALSE(dialog.ntssolabs->isEnabled());
  EXPECT_FALSE(dialog.gbdrehzahlgeregelt->isEnabled());
  dialog.BtnOK->click();
  EXPECT_EQ(p().Drehzahlgeregelt, 0);
  EXPECT_EQ(p().SollTempFestGewaehlt, 0);
}

// Only under a large system of class "TSAGAC2" may the exchanger be chosen;
// one with a fixed kA brings its nominal flow to both circuits.
TEST_F(WWBereiterDlgTest, ANewExchangerWithFixedKABringsItsNominalFlow) {
  const std::string ordner = Pfade().Komponentenpfad + UnterOrdner().WaermetauscherOrdner;
  std::filesystem::create_directories(ordner);
  const std::string datei = ordner + "Platte 606.kom";
  {
    TexternerWT fest;
    fest.init(true, "Platte", nullptr, nullptr, 0, 0);
    fest.setzedefaultwerte(0, nullptr);
    fest.Parameter.Spezifisch = 0;
    fest.getKennungPtr()->Typ = "P 606";
    SpeichereKomponentendatei(fest, datei);
  }
  for (const char* klasse : {"TSAtypA", TWWBereiterDlg::AuswahlEigentuemer}) {
    neu(klasse);
    TWWBereiterDlg dialog;
    zeige(dialog);
    EXPECT_EQ(AufSeiteSichtbar(dialog, dialog.TSKomponenten, dialog.btnauswaehlen1),
              std::string(klasse) == TWWBereiterDlg::AuswahlEigentuemer);
  }
  TWWBereiterDlg dialog;
  zeige(dialog);
  ladedialogAufruf.Antwort = datei;
  dialog.btnauswaehlen1->click();
  EXPECT_EQ(ladedialogAufruf.Ordner, ordner);
  EXPECT_EQ(dialog.findChild<QLabel*>("ltyp1")->text().toStdString(), "P 606");
  for (auto [fest, edit] :
       {std::pair{dialog.rbpvolfest, dialog.npvolumenstrom}, std::pair{dialog.rbsvolfest, dialog.nsvolumenstrom}}) {
    EXPECT_TRUE(fest->isChecked());
    EXPECT_NEAR(edit->GetWert(), 606, 1e-9);
  }
  dialog.BtnOK->click();
  EXPECT_EQ(p().PSpezifisch, 0);
  EXPECT_EQ(p().SSpezifisch, 0);
  EXPECT_NEAR(p().PVolumenstrom, 606, 1e-9);
  EXPECT_NEAR(p().SVolumenstrom, 606, 1e-9);
}

TEST_F(WWBereiterDlgTest, MarkerEightCaptionsTheExchangerAsTransferStation) {
  for (uint8_t marke : {uint8_t{0}, TWWbereiter::MarkierungStation}) {
    neu().getKennungPtr()->Markierung = marke;
    TWWBereiterDlg dialog;
    zeige(dialog);
    EXPECT_EQ(dialog.gbLaden1->title().toStdString(), marke == 8 ? "WaErmeuEbergabestation" : "WaErmeuEbertrager");
  }
}

// The durations are shown in hours and kept in whole seconds; the page shows
// with the protection only.
TEST_F(WWBereiterDlgTest, LegionellaSettingsAreTakenOverInWholeSeconds) {
  neu();
  TWWBereiterDlg dialog;
  zeige(dialog);
  // The heater's page has its own spelling.
  EXPECT_EQ(dialog.findChild<QWidget*>("TSlegionellen"), dialog.Legionellen.Seite);
  EXPECT_FALSE(SeiteSichtbar(dialog, dialog.Legionellen.Seite));
  EXPECT_EQ(dialog.Legionellen.CBkeinlegfallsTerreicht, nullptr);
  dialog.cblegionellen->click();
  EXPECT_TRUE(SeiteSichtbar(dialog, dialog.Legionellen.Seite));
  tippe(*dialog.Legionellen.NLegdauer, "1.23456");
  tippe(*dialog.Legionellen.Nlegmax, "0.5");
  dialog.Legionellen.ZElegzeit->setText("6:30");
  dialog.Legionellen.clblegtag->item(6)->setCheckState(Qt::Unchecked);
  dialog.BtnOK->click();
  const Tlegionellendata& l = p().Legionellen;
  EXPECT_EQ(p().Legionellenschaltung, 1);
  EXPECT_EQ(l.Haltezeit, 4444);
  EXPECT_EQ(l.MaxDauer, 1800);
  EXPECT_EQ(l.Startzeit, 390);
  EXPECT_EQ(l.Wochentage[6], 0);
}

}  // namespace
