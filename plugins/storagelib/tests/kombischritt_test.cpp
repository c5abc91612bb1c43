// Single steps of the tank-in-tank combination tank: the circulation taken
// from the inner zones, the shares of several tanks, the boiler through the
// exchanger inside the inner tank, the sensors of inner-tank charging, the
// mixed outlet of boiler and heating, and the hourly step.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/kern/meldungen.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/storagelib/tests/kombijahr.h"
#include "plugins/storagelib/tests/testspeicher.h"

namespace {

constexpr double cp = 4180.0;

class KombiSchritt : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    vorher = SetzeMeldungsAusgabe(&meldungen);
    auslegung.Kollektorflaeche = 10;
    auslegung.Tagesverbrauch = 0.2;
  }
  void TearDown() override {
    SetzeMeldungsAusgabe(vorher);
    BrennstoffUmgebung::TearDown();
  }
  // A tank at rest at 20 °C in a room at 20 °C; `ohneWand`: the inner wall
  // passes no heat, so that the zones keep what a step gives them.
  std::unique_ptr<TOffenerKombiSpTank> neu(int32_t anzahl, bool modell42, bool ohneWand = true) {
    auto t = std::make_unique<TOffenerKombiSpTank>();
    t->init(true, "Kombi", nullptr, nullptr, 0, 0);
    t->setzedefaultwerte(0, nullptr);
    TKombiParameter& p = t->TankParameter().Kombi;
    p.Anzahlspeicher = anzahl;
    p.Modell_4_2 = modell42;
    t->initrechne(true, &auslegung);
    if (ohneWand) t->Innentank.Wanddicke = 1e12;
    return t;
  }
  static TKombiSchnittstelle ruhe() {
    TKombiSchnittstelle r;
    r.TUmgebung = 20;
    r.TKollVL = r.TKollRL = r.TKW = r.TWW = r.THzgRL = 20;
    return r;
  }

  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  TKombiAuslegung auslegung;
};

// The circulation's heat comes from zone 3, by at most 1 K, then from zone
// 4; with the refined model from zone 2. The tank reports it as the power
// taken from the inner tank.
TEST_F(KombiSchritt, TheCirculationCoolsTheTopZones) {
  struct Fall {
    bool modell42;
    double mZirk;  // [kg/s] at 10 K, for all tanks
    double dT2, dT3, dT4;
    int32_t tanks = 1, minuten = 1;
  };
  const double v34 = 0.028, z = 0.3;
  const auto energie = [](double mZirk) { return mZirk * 10 * cp * 60; };  // [J] in a minute
  const double zone3 = v34 * z * 1000 * cp;                                // [J/K]
  const double zone4 = (1 - z) * v34 * 1000 * cp;                          // [J/K]
  const Fall faelle[] = {
      {false, 0.001, 0, -energie(0.001) / zone3, 0},
      // 0.01 x 10 x 4180 x 60 = 25,080 J of zone 3's 35,112 J/K: 0.714 K,
      // below the 1 K that zone 3 gives before zone 4 does.
      {false, 0.01, 0, -25080.0 / 35112.0, 0},
      {false, 0.02, 0, -1, -(energie(0.02) - zone3) / zone4},
      {true, 0.01, -energie(0.01) / (0.008 * 1000 * cp), 0, 0},
      // Each of two tanks carries half the flow for six minutes:
      // 0.005 x 10 x 4180 x 360 J, of which zone 3 takes 1 K.
      {false, 0.01, 0, -1, -(0.005 * 10 * cp * 360 - zone3) / zone4, 2, 6},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.mZirk << " " << f.tanks);
    auto t = neu(f.tanks, f.modell42);
    TKombiSchnittstelle r = ruhe();
    r.TWW = 50;
    r.TZirkRL = 40;
    r.mZirk = f.mZirk;
    t->rechne(Schrittzeit(0, f.minuten), &r);
    EXPECT_NEAR(t->Innentank.T2 - 20, f.dT2, 1e-9);
    EXPECT_NEAR(t->Innentank.T3 - 20, f.dT3, 1e-9);
    EXPECT_NEAR(t->Innentank.T4 - 20, f.dT4, 1e-9);
    EXPECT_NEAR(t->Innentank.Entnahmeleistung, f.mZirk / f.tanks * 10 * cp, 1e-9);
  }
}

// Each of two tanks carries half of every flow: the connections, the
// collector exchanger, the draw and the exchanger inside the inner tank;
// the powers reported are those of both.
TEST_F(KombiSchritt, TwoTanksShareTheFlowsAndReportTheHeatOfBoth) {
  auslegung.mitHeizung = 1;
  auto t = neu(2, false);
  TKombiSchnittstelle r = ruhe();
  r.mKoll = 0.2;
  r.TKollVL = 60;
  r.mWW = 0.1;
  r.mHzg = 0.1;
  r.THzgRL = 30;
  r.mKessel = 0.2;
  r.TKesselVL = 70;
  t->rechne(Schrittzeit(0, 6), &r);
  const double je = 60.0 / 1000 * 6;
  EXPECT_EQ(t->WT2.Durchfluss, 0.1);
  EXPECT_EQ(t->Innentank.Zapfung, 0.05);
  const auto volumen = [&](TStdKombiSpeicher::TAnschlussrolle rolle) {
    return t->Anschlusstabelle.Volumen[static_cast<size_t>(t->Anschluss(rolle))];
  };
  EXPECT_DOUBLE_EQ(volumen(TStdKombiSpeicher::AnsKesselVL), 0.1 * je);
  EXPECT_DOUBLE_EQ(volumen(TStdKombiSpeicher::AnsKesselRL), -0.1 * je);
  EXPECT_DOUBLE_EQ(volumen(TStdKombiSpeicher::AnsHzgRL), 0.05 * je);
  EXPECT_DOUBLE_EQ(volumen(TStdKombiSpeicher::AnsHzgVL), -0.05 * je);
  EXPECT_NEAR(r.PWW, 0.1 * cp * (t->Innentank.Austritt - 20), 1e-9);
  // With return raising boiler and heating water leave the tank mixed.
  EXPECT_EQ(r.TKesselRL, r.THzgVL);
  EXPECT_NEAR(r.PHzg, 0.1 * cp * (r.THzgVL - 30), 1e-9);

  // The refined model with the boiler heating the inner tank: the tanks gain
  // what the boiler water gives.
  auslegung.mitHeizung = 0;
  auto w = std::make_unique<TOffenerKombiSpTank>();
  w->init(true, "Kombi", nullptr, nullptr, 0, 0);
  w->setzedefaultwerte(0, nullptr);
  TKombiParameter& p = w->TankParameter().Kombi;
  p.Anzahlspeicher = 2;
  p.Modell_4_2 = 1;
  p.WTNHkAFest = 0.7;
  w->initrechne(true, &auslegung);
  w->Innentank.Wanddicke = 1e12;
  ASSERT_TRUE(w->mitTankWT);
  TKombiSchnittstelle s = ruhe();
  s.mKessel = 0.2;
  s.TKesselVL = 70;
  const double inhalt = w->Innentank.Inhalt();
  w->rechne(Schrittzeit(0, 1), &s);
  EXPECT_EQ(w->Innentank.WTDurchfluss, 0.1);
  EXPECT_NEAR(s.TKesselRL, 70 - 0.7 * 50, 1e-9);
  const double gewonnen = (w->Innentank.Inhalt() - inhalt) * 1000 * cp * 2 / 60;  // [W]
  EXPECT_NEAR(gewonnen, s.mKessel * cp * (s.TKesselVL - s.TKesselRL), 1e-6);
  EXPECT_NEAR(w->Innentank.WTWaerme * 2, gewonnen, 1e-6);
}

// When the collector charges the inner tank, its zones are the sensors: the
// collector's switch and cut-off report zone 1, the backup's zone 3.
TEST_F(KombiSchritt, InnerTankChargingReportsTheZonesAsSensors) {
  auto t = std::make_unique<TOffenerKombiSpTank>();
  t->init(true, "Kombi", nullptr, nullptr, 0, 0);
  t->setzedefaultwerte(0, nullptr);
  t->TankParameter().Kombi.KollWTimTank = 1;
  t->TankParameter().Kombi.Tkab = 40;
  t->initrechne(true, &auslegung);
  t->Innentank.T1 = 25;
  t->Innentank.T3 = t->Innentank.T4 = 55;
  TKombiSchnittstelle r = ruhe();
  t->rechne(Schrittzeit(0, 6), &r);
  const TInnentank& i = t->Innentank;
  EXPECT_EQ(r.TFuehlerKeinaus, i.T1);
  EXPECT_EQ(r.TFuehlerKab, i.T1);
  EXPECT_EQ(r.TFuehlerBein, i.T3);
  EXPECT_EQ(r.TFuehlerBaus, i.T3);
  EXPECT_EQ(r.KollLadenErlaubt, 1);  // zone 1 below Tkab, whatever the layers hold
  EXPECT_GT(i.T3, 50);
}

// Two tanks in an hour give twice the powers of one tank carrying half the
// flows, and the same temperatures; a collector offer beyond what raises
// parts 3 and 4 to the collector temperature is handed back.
TEST_F(KombiSchritt, TheHourlyStepWorksPerTank) {
  auslegung.mitHeizung = 1;
  auto zwei = neu(2, false, false);
  auto eins = neu(1, false, false);
  TKombiSchnittstelle a = ruhe();
  a.TKollVL = 60;
  a.QKollAngebot = 80000;
  a.mWW = 0.02;
  a.TKW = 10;
  a.mZirk = 0.01;
  a.TZirkRL = 40;
  a.mHzg = 0.1;
  a.PHzg = 4000;
  a.THzgRL = 25;
  a.NHAnforderung = 1;
  a.PNachheizung = 12000;
  a.TWWSoll = 45;
  TKombiSchnittstelle b = a;
  b.QKollAngebot /= 2;
  b.mWW /= 2;
  b.mZirk /= 2;
  b.mHzg /= 2;
  b.PHzg /= 2;
  b.PNachheizung /= 2;
  for (int32_t stunde = 0; stunde < 3; ++stunde) {
    TKombiSchnittstelle ra = a, rb = b;
    const TSimZeit zeit = Schrittzeit(12 * 60 + stunde * 60, 60);
    zwei->kurzrechne(zeit, &ra);
    eins->kurzrechne(zeit, &rb);
    EXPECT_NEAR(ra.PWW, 2 * rb.PWW, 1e-9);
    EXPECT_NEAR(ra.PHzg, 2 * rb.PHzg, 1e-9);
    EXPECT_NEAR(ra.PNachheizung, 2 * rb.PNachheizung, 1e-9);
    EXPECT_NEAR(ra.QKollAngebot, 2 * rb.QKollAngebot, 1e-9);
    EXPECT_NEAR(ra.TKollVL, 2 * rb.TKollVL, 1e-9);  // the collector exchanger's kA of all tanks
    for (size_t e : {size_t{0}, size_t{5}}) EXPECT_NEAR(zwei->Ergebnis(e), 2 * eins->Ergebnis(e), 1e-9) << e;
    EXPECT_EQ(ra.TWW, rb.TWW);
    EXPECT_EQ(ra.THzgVL, rb.THzgVL);
    EXPECT_EQ(ra.TKesselRL, rb.TKesselRL);
    if (stunde == 0) {
      // The surplus is handed back and shown.
      EXPECT_GT(zwei->Ergebnis(5), 0);
      EXPECT_NEAR(ra.QKollAngebot, a.QKollAngebot - zwei->Ergebnis(5), 1e-9);
    } else {
      // Warmed by the sun, the tank serves the heating.
      EXPECT_GT(ra.PHzg, 0);
    }
    EXPECT_GT(ra.PWW, 0);
  }
}

}  // namespace
