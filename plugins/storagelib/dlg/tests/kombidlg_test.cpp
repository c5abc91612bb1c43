// The combination tanks' dialogs: their computations on their own, and the
// tank-in-tank's and the exchanger tank's dialogs on their tanks, shown
// offscreen.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cstring>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/tagesuhr.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/storagelib/dlg/kombidlgwerte.h"
#include "plugins/storagelib/dlg/kombispeichertankdlg.h"
#include "plugins/storagelib/dlg/kombispeicherwtdlg.h"
#include "plugins/storagelib/dlg/tests/dlgseiten.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/kombispwt.h"

namespace {

TEST(KombiDlgWerte, AFixedVolumeStandsForItsSpecificValues) {
  struct Fall {
    double V, n, A, C;
    std::optional<TKombiSpezifisch> werte;
  };
  const Fall faelle[] = {
      {0.5, 1, 10, 0.2, TKombiSpezifisch{0.025, 1.25}},  // half the volume on each basis
      {0.5, 2, 10, 0.2, TKombiSpezifisch{0.05, 2.5}},    // for the group of two
      {0.3, 2, 7, 0, TKombiSpezifisch{0.086, 0}},        // 0.042857 rounded to 0.043 before the count
      {0.3, 1, 0, 0.7, TKombiSpezifisch{0, 0.43}},       // 0.428571 rounded to 2 decimals
      {0.3, 1, 0, 0, std::nullopt},                      // nothing to refer to
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.V << " m3 x " << f.n << ", A " << f.A << ", C " << f.C);
    const auto w = KombiSpezifischeWerte(f.V, f.n, f.A, f.C);
    ASSERT_EQ(w.has_value(), f.werte.has_value());
    if (!w) continue;
    EXPECT_NEAR(w->proqm, f.werte->proqm, 1e-12);
    EXPECT_NEAR(w->proz, f.werte->proz, 1e-12);
  }
}

TEST(KombiDlgWerte, KAPairsAndZoneBoundaries) {
  EXPECT_DOUBLE_EQ(KombiKAAbgleich(true, {100, 9}, 0.5).spez, 0.2);
  EXPECT_DOUBLE_EQ(KombiKAAbgleich(false, {100, 4}, 0.5).fest, 2000);
  const TKAPaar ohneVolumen = KombiKAAbgleich(false, {100, 4}, 0);
  EXPECT_EQ(ohneVolumen.fest, 100);
  EXPECT_EQ(ohneVolumen.spez, 4);

  // The inner tank: zone 2 keeps 0.2 when its lower boundary moves up, and
  // the lower boundary stays 0.1 below the upper one when that moves down.
  EXPECT_NEAR(InnentankOberGrenze(0.5, 0.6), 0.7, 1e-12);
  EXPECT_NEAR(InnentankOberGrenze(0.5, 0.7), 0.7, 1e-12);
  EXPECT_EQ(InnentankOberGrenze(0.5, 0.8), 0.8);
  EXPECT_NEAR(InnentankUnterGrenze(0.6, 0.65), 0.55, 1e-12);
  EXPECT_EQ(InnentankUnterGrenze(0.3, 0.6), 0.3);
  EXPECT_NEAR(MittlererAnteil(0.4, 0.4), 0.2, 1e-12);
  EXPECT_TRUE(KollektorWTGeordnet(0.41, 0.4));
  EXPECT_FALSE(KollektorWTGeordnet(0.4, 0.4));
}

class KombiDlgTest : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    Pfade().Komponentenpfad = pfad("bibliothek/");
    tank.init(true, "Tank", &fenster, nullptr, 0, 0);
    tank.setzedefaultwerte(0, nullptr);
    wt.init(true, "WT", &fenster, nullptr, 0, 0);
    wt.setzedefaultwerte(0, nullptr);
  }
  void TearDown() override {
    tankDlg.reset();
    wtDlg.reset();
    RegistriereKomponentendialog("TKombiSpeicherTankDlg", nullptr);
    DlgUmgebung::TearDown();
  }
  TKombiSpeicherTankDlg& zeigeTank() {
    tankDlg = std::make_unique<TKombiSpeicherTankDlg>();
    BindeDialog(*tankDlg, tank, 0);
    tankDlg->show();
    return *tankDlg;
  }
  TKombiSpeicherWTDlg& zeigeWT() {
    wtDlg = std::make_unique<TKombiSpeicherWTDlg>();
    BindeDialog(*wtDlg, wt, 0);
    wtDlg->show();
    return *wtDlg;
  }
  // The exchanger tank set up in a system of that collector area [m²] and
  // daily draw volume [m³], with a fixed volume of one tank.
  void richteWTEin(double flaeche, double tagesverbrauch, double volumen, int32_t anzahl) {
    auslegung.Kollektorflaeche = flaeche;
    auslegung.Tagesverbrauch = tagesverbrauch;
    TKombiParameter& p = wt.Parameter();
    p.VolumenSpezifisch = 0;
    p.Volumenfest = volumen;
    p.Anzahlspeicher = anzahl;
    wt.initrechne(false, &auslegung);
  }
  static double wert(const TStdKombiSpeicherDlg& d, const char* name) { return d.Feld(name)->GetWert(); }

  TKombiSpTank tank;
  TKombiSpWT wt;
  TKombiAuslegung auslegung;
  std::unique_ptr<TKombiSpeicherTankDlg> tankDlg;
  std::unique_ptr<TKombiSpeicherWTDlg> wtDlg;
};

TEST_F(KombiDlgTest, OkWantsTheCollectorExchangersFlowEndAboveItsReturnEnd) {
  TKombiSpeicherWTDlg& d = zeigeWT();
  d.Feld("nHWTuRL")->SetWert(0.4);
  d.Feld("nHWTuVL")->SetWert(0.4);
  const size_t vorher = meldungen.Meldungen.size();
  d.BtnOKClick();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheet5);
  ASSERT_EQ(meldungen.Meldungen.size(), vorher + 1);
  EXPECT_EQ(meldungen.Meldungen.back().Text, "UEberpruEfen Sie die AnschluSZhoEhen der WaErmetauscher!");
  d.Feld("nHWTuVL")->SetWert(0.41);
  d.BtnOKClick();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result() % DialogParameterGeaendert, DialogOK);
  EXPECT_DOUBLE_EQ(wt.Parameter().HWTuVL, 0.41);
}

TEST_F(KombiDlgTest, TheSpecificVolumeIsOneTankOfNoProduct) {
  tank.Parameter().VolumenSpezifisch = 0;
  tank.Parameter().Volumenfest = 0.5;  // a fixed volume must be above 0
  tank.Parameter().Anzahlspeicher = 3;
  tank.getKennungPtr()->Hersteller = "Sol";
  tank.getKennungPtr()->Typ = "X";
  TKombiSpeicherTankDlg& d = zeigeTank();
  EXPECT_EQ(wert(d, "Nanzahlspeicher"), 3);
  d.rbspezifisch->click();
  EXPECT_EQ(wert(d, "Nanzahlspeicher"), 1);
  for (QWidget* w : {static_cast<QWidget*>(d.Feld("Nanzahlspeicher")), static_cast<QWidget*>(d.eHersteller),
                     static_cast<QWidget*>(d.eTyp), static_cast<QWidget*>(d.Feld("NVolumenfest"))})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(d.eHersteller->text().isEmpty());
  EXPECT_TRUE(d.eTyp->text().isEmpty());
  EXPECT_TRUE(d.Feld("NVolumenspez_proqm")->isEnabled());
  d.rbfest->click();
  EXPECT_TRUE(d.eHersteller->text().isEmpty());
  EXPECT_TRUE(d.eTyp->text().isEmpty());
  EXPECT_TRUE(d.eHersteller->isEnabled());
  d.BtnOKClick();
  EXPECT_EQ(tank.getKennungPtr()->Hersteller.str(), "");
  EXPECT_EQ(tank.Parameter().Anzahlspeicher, 1);
}

TEST_F(KombiDlgTest, AFixedVolumeShowsWhatItIsPerAreaAndPerDraw) {
  struct Fall {
    double A, C, V;
    int32_t n;
    double proqm, proz;
  };
  for (const Fall& f : {Fall{10, 0.2, 0.5, 1, 0.025, 1.25}, Fall{10, 0.2, 0.5, 2, 0.05, 2.5},
                        Fall{7, 0, 0.3, 2, 0.086, 0}}) {
    SCOPED_TRACE(testing::Message() << f.A << " m2, " << f.C << " m3/d, " << f.n << " x " << f.V);
    richteWTEin(f.A, f.C, f.V, f.n);
    TKombiSpeicherWTDlg& d = zeigeWT();
    EXPECT_NEAR(wert(d, "NVolumenspez_proqm"), f.proqm, 1e-9);
    EXPECT_NEAR(wert(d, "NVolumenspez_proz"), f.proz, 1e-9);
    EXPECT_NEAR(wert(d, "NVolumenfest"), f.V, 1e-9);
  }
  // A tank of no system keeps the specific values it has.
  tank.Parameter().VolumenSpezifisch = 0;
  tank.Parameter().Volumenfest = 0.5;
  TKombiSpeicherTankDlg& d = zeigeTank();
  EXPECT_NEAR(wert(d, "NVolumenspez_proqm"), tank.Parameter().Volumenspez_proqm, 1e-9);
}

// A specific volume shows, greyed, the volume of one tank that its set-up
// sizes, and follows the specific values entered: 10 m² × 40 l/m² + 0.5 ×
// 200 l = 500 l, with 30 l/m² 400 l. Not set up in a system it shows the
// fixed volume. OK leaves the fixed volume of the block as it was.
TEST_F(KombiDlgTest, ASpecificVolumeShowsWhatTheSetUpSizes) {
  TKombiParameter& p = wt.Parameter();
  p.Volumenspez_proqm = 0.04;
  p.Volumenspez_proz = 0.5;
  p.Volumenfest = 0.3;
  p.VolumenSpezifisch = 1;
  {
    TKombiSpeicherWTDlg& d = zeigeWT();
    EXPECT_NEAR(wert(d, "NVolumenfest"), 0.3, 1e-12) << "not set up";
  }
  auslegung.Kollektorflaeche = 10.0;
  auslegung.Tagesverbrauch = 0.2;
  wt.initrechne(false, &auslegung);
  TKombiSpeicherWTDlg& d = zeigeWT();
  EXPECT_FALSE(d.Feld("NVolumenfest")->isEnabled());
  EXPECT_NEAR(wert(d, "NVolumenfest"), 0.5, 1e-12);
  d.Feld("NVolumenspez_proqm")->SetWert(0.03);
  d.NVolumenfestExit();
  EXPECT_NEAR(wert(d, "NVolumenfest"), 0.4, 1e-12);
  d.BtnOKClick();
  EXPECT_FALSE(d.isVisible());
  EXPECT_NEAR(p.Volumenspez_proqm, 0.03, 1e-12);
  EXPECT_EQ(p.Volumenfest, 0.3);
  EXPECT_EQ(p.VolumenSpezifisch, 1);
}

TEST_F(KombiDlgTest, TheKAValuesFollowEachOther) {
  richteWTEin(10, 0.2, 0.5, 1);
  wt.Parameter().kAspezifisch = 0;
  wt.Parameter().kafestKF = 100;
  TKombiSpeicherWTDlg& d = zeigeWT();
  EXPECT_NEAR(wert(d, "nkaspezKF"), 0.2, 1e-12);
  d.rbspezwtkf->click();
  d.Feld("nkaspezKF")->SetWert(4);
  d.nkafestKFExit();
  EXPECT_NEAR(wert(d, "nkafestKF"), 2000, 1e-9);
  EXPECT_FALSE(d.Feld("nkafestKF")->isEnabled());

  // The hot-water exchanger's pair with a fixed volume of 0: nothing to refer to.
  richteWTEin(10, 0.2, 0, 1);
  wt.Parameter().KokAspezifisch = 1;
  wt.Parameter().Kokaspez = 3;
  wt.Parameter().KoKAfest = 150;
  TKombiSpeicherWTDlg& ohne = zeigeWT();
  ohne.rbspezwtKombi->click();
  ohne.nKokafestExit();
  EXPECT_EQ(wert(ohne, "nKokaspez"), 3);
  EXPECT_EQ(wert(ohne, "nKokafest"), 150);
}

TEST_F(KombiDlgTest, TheRelativeSetTemperatureShowsWhatItGives) {
  TKombiSpeicherTankDlg& d = zeigeTank();
  d.Feld("NTsoll2")->SetWert(5);
  const std::string ergibt = "ergibt " + WertMitEinheit("T", -1, 50) + " als Solltemperatur Speicher";
  EXPECT_EQ(d.LWWErg->text().toStdString(), ergibt);
  EXPECT_NE(d.rbtrel->text().toStdString().find(WertMitEinheit("T", -1, 45)), std::string::npos);
  d.Feld("NTsoll2")->Edit().setText("x");
  EXPECT_EQ(d.LWWErg->text().toStdString(), ergibt);
}

TEST_F(KombiDlgTest, ZoneBoundariesMoveTogether) {
  TKombiSpeicherTankDlg& t = zeigeTank();
  for (double z23 : {0.6, 0.7}) {
    t.Feld("NHKoZ23")->SetWert(z23);
    t.Feld("NHKOZ12")->SetWert(0.5);
    t.NHKOZ12Exit();
    EXPECT_NEAR(wert(t, "NHKoZ23"), 0.7, 1e-9) << z23;
  }
  t.Feld("NHKoZ23")->SetWert(0.55);
  t.NHKoZ23Exit();
  EXPECT_NEAR(wert(t, "NHKOZ12"), 0.45, 1e-9);
  t.Feld("NProzVolZ1")->SetWert(0.1);
  t.Feld("NProzVolZ3")->SetWert(0.6);
  t.NProzVolZ3Exit();
  EXPECT_NEAR(wert(t, "NProzVolZ2"), 0.3, 1e-9);

  // The exchanger's boundaries only never cross.
  TKombiSpeicherWTDlg& w = zeigeWT();
  w.Feld("NHKOZ12")->SetWert(0.5);
  w.Feld("NHKoZ23")->SetWert(0.65);
  w.NHKOZ12Change();
  EXPECT_NEAR(wert(w, "NHKoZ23"), 0.65, 1e-9);
  w.Feld("NHKOZ12")->SetWert(0.8);
  w.NHKOZ12Change();
  EXPECT_NEAR(wert(w, "NHKoZ23"), 0.8, 1e-9);
  w.Feld("NHKoZ23")->SetWert(0.3);
  w.NHKoZ23Change();
  EXPECT_NEAR(wert(w, "NHKOZ12"), 0.3, 1e-9);
  w.Feld("NProzKokAZ1")->SetWert(0.4);
  w.Feld("NProzKokAZ3")->SetWert(0.4);
  w.NProzKokAZ3Change();
  EXPECT_NEAR(wert(w, "NProzKokAZ2"), 0.2, 1e-9);
}

TEST_F(KombiDlgTest, TheModelPageShowsInQualityModeOnly) {
  TKombiSpeicherWTDlg& d = zeigeWT();
  EXPECT_FALSE(SeiteSichtbar(d, d.TabsheetDBU));
  d.close();
  Pfade().Qualitaetsmodus = true;
  TKombiSpeicherWTDlg& q = zeigeWT();
  EXPECT_TRUE(SeiteSichtbar(q, q.TabsheetDBU));
  // The collector exchanger's nominal flow shows per hour and goes back per second.
  EXPECT_DOUBLE_EQ(wert(q, "NvpTurb"), 288);
  q.Feld("NvpTurb")->SetWert(360);
  q.CBWTKollExt->click();
  q.BtnOKClick();
  EXPECT_DOUBLE_EQ(wt.Parameter().vpturbWT, 0.1);
  EXPECT_EQ(wt.Parameter().WTWWExtern, 1);
}

TEST_F(KombiDlgTest, CancelAfterTheCirculationBoxLeavesTheTankAsItWas) {
  wt.Parameter().LadezeitUnbegrenzt = 0;
  const TKombiWTParameter vorher = wt.WTParameter();
  const TKomponentenKennung kennung = *wt.getKennungPtr();
  TKombiSpeicherWTDlg& d = zeigeWT();
  // The clock works on the block's charging hours, one row for every day.
  EXPECT_EQ(d.TagesUhr1->Zeiten(), wt.Parameter().Ladestunden.data());
  EXPECT_FALSE(d.TagesUhr1->TageVar());
  EXPECT_TRUE(d.TagesUhr1->myenabled());
  d.chzirkulation->click();
  EXPECT_EQ(wt.Parameter().Zirkulation, 0);  // written at once
  EXPECT_FALSE(d.Feld("NHZRL")->isEnabled());
  d.CBLZbegrenzt->click();
  EXPECT_EQ(wt.Parameter().LadezeitUnbegrenzt, 1);
  d.BtnAbbruchClick();
  EXPECT_EQ(std::memcmp(&vorher, &wt.WTParameter(), sizeof vorher), 0);
  EXPECT_EQ(std::memcmp(&kennung, wt.getKennungPtr(), sizeof kennung), 0);
}

TEST_F(KombiDlgTest, TheTankOpensItsDialogOnlyWhenNotMeasured) {
  RegistriereKomponentendialog("TKombiSpeicherTankDlg", ZeigeKombiSpeicherTankDlg);
  int32_t code = TKombiSpTank::PruefModus;
  std::string fehler;
  tank.showdialog(code, &fehler);
  EXPECT_EQ(code % DialogParameterGeaendert, DialogOK);
  EXPECT_TRUE(fehler.empty());
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w->objectName() == "TKombiSpeicherTankDlg");

  static int geoeffnet = 0;
  RegistriereKomponentendialog("TKombiSpeicherTankDlg", [](TAbstractKomp&, int32_t&, void*) { ++geoeffnet; });
  tank.getKennungPtr()->Markierung = 1;
  code = 0;
  const size_t vorher = meldungen.Meldungen.size();
  tank.showdialog(code, nullptr);
  EXPECT_EQ(geoeffnet, 0);
  EXPECT_EQ(meldungen.Meldungen.size(), vorher + 1);
  tank.getKennungPtr()->Markierung = 8;  // the marker of a tank that may be changed
  tank.showdialog(code, nullptr);
  EXPECT_EQ(geoeffnet, 1);
}

TEST_F(KombiDlgTest, TheTankPageOfTheInnerTank) {
  TKombiSpeicherTankDlg& d = zeigeTank();
  EXPECT_EQ(d.PageControl1->tabText(d.PageControl1->indexOf(d.TSWT)).toStdString(), "WT / Tank");
  EXPECT_TRUE(d.PanZirkulation->isHidden());
  // The specific tank: the inner tank's share is the tank's own share of the draw.
  d.PageControl1->setCurrentWidget(d.TSWT);
  EXPECT_FALSE(d.Feld("nVolTankfest")->isVisible());
  EXPECT_TRUE(d.Feld("nVolTankSpez")->isVisible());
  EXPECT_NEAR(wert(d, "nVolTankSpez"), tank.Parameter().Volumenspez_proz, 1e-9);
  d.Feld("nVolTankSpez")->Edit().setText("150");
  emit d.Feld("nVolTankSpez")->Edit().textEdited("150");
  EXPECT_NEAR(wert(d, "NVolumenspez_proz"), 1.5, 1e-9);
  d.BtnOKClick();
  EXPECT_NEAR(tank.TankParameter().Voltankspez, 1.5, 1e-9);
  EXPECT_NEAR(tank.Parameter().Volumenspez_proz, 1.5, 1e-9);
}

}  // namespace
