// The general multi-port tank in a run: the layered model it builds from its
// block, the step's routing of the system's flows, the auxiliary heater's
// control, and the configurations the run refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/kern/fehler.h"
#include "plugins/storagelib/tests/speicher03umgebung.h"

namespace {

using R = TOffenerSpeicher03;

class Speicher03SchrittTest : public Speicher03Umgebung {
 protected:
  // A run of the tank without losses (the room at the water's temperature
  // and no insulation thickness), all layers at `t`.
  void starte(TOffenerSpeicher03& s, double t) {
    s.getKennungPtr()->Hersteller = "Standard";
    s.Parameter().Speicherdaten.Daemmdicke = 0;
    s.initrechne(true, &kopplung);
    s.Gleichmaessig(t);
    schritt = TSpeicher03Schritt{};
    schritt.TUmgebung = t;
  }
  // Connection volume and sensor temperature of a role after the step.
  static double volumen(const TOffenerSpeicher03& s, R::TAnschlussrolle rolle) {
    const int32_t k = s.Anschlussposition(rolle);
    return k < 0 ? NAN : s.Anschlusstabelle.Volumen[static_cast<size_t>(k)];
  }
  TSpeicher03Kopplung kopplung;
  TSpeicher03Schritt schritt;
};

TEST_F(Speicher03SchrittTest, TheNewTanksLayeredModel) {
  auto s = neu();
  kopplung.BypassHzg = 1;  // without the manufacturer's take-over no request counts
  kopplung.BypassAnfrage = 1;
  s->initrechne(true, &kopplung);
  EXPECT_NEAR(s->Durchmesser, 0.891, 5e-4);
  EXPECT_NEAR(s->Hoehe, 1.604, 5e-4);
  EXPECT_NEAR(s->Querschnittsflaeche, 0.6235, 5e-5);
  EXPECT_NEAR(s->UAWand, 2.245 + 0.7, 5e-4);  // the mantle and the seven connections
  EXPECT_NEAR(s->UADeckel, 0.312, 5e-4);
  EXPECT_EQ(kopplung.Gesamtvolumen, 1.0);
  EXPECT_EQ(kopplung.DeltaTeinWW, 3.0);
  EXPECT_EQ(kopplung.BypassAnfrage, 1);
  // The lance: the coil pair at the bottom, twice the fixed kA, rising to HLanze.
  EXPECT_EQ(s->Lanzenbetrieb, 1);
  EXPECT_EQ(s->mitWT2, 0);
  EXPECT_EQ(s->WT2.UntereHoehe, 0.01);
  EXPECT_EQ(s->WT2.ObereHoehe, 0.25);
  EXPECT_EQ(s->WT2.kA, 18000.0);
  EXPECT_EQ(s->WT2.LanzeMaxHoehe, 0.9);
  EXPECT_EQ(s->mitKorrektur[KorrekturWT2 - 1], 1);

  const std::vector<std::pair<R::TAnschlussrolle, double>> anschluesse = {
      {R::AnschlussWWRL, 0.05}, {R::AnschlussHzgRL, 0.33}, {R::AnschlussWWRLMitte, 0.5}, {R::AnschlussNHRL, 0.6},
      {R::AnschlussHzgVL, 0.6}, {R::AnschlussNHVL, 0.9},   {R::AnschlussWWVL, 0.99}};
  ASSERT_EQ(s->AnzahlAnschluesse, 7);
  for (size_t i = 0; i < anschluesse.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s->Anschlussposition(anschluesse[i].first), static_cast<int32_t>(i));
    EXPECT_EQ(s->Anschlusstabelle.Hoehe[i], anschluesse[i].second);
    EXPECT_EQ(s->Anschlusstabelle.Verlustkoeffizient[i], 0.1);
  }
  EXPECT_EQ(s->Anschlussposition(R::AnschlussBelUnten), -1);
  // The outlets the system takes over are corrected, the heater's return not.
  EXPECT_EQ(s->mitKorrektur[6], 1);  // hot-water supply
  EXPECT_EQ(s->mitKorrektur[4], 1);  // heating supply
  EXPECT_EQ(s->mitKorrektur[3], 0);  // heater return

  const std::vector<std::pair<R::TFuehlerrolle, double>> fuehler = {
      {R::FuehlerWWUV, 0.05}, {R::FuehlerKollEinAus, 0.3}, {R::FuehlerSchwellwert, 0.45},
      {R::FuehlerNHEin, 0.8}, {R::FuehlerNHAus, 0.8},      {R::FuehlerKollAb, 0.9}};
  ASSERT_EQ(s->AnzahlFuehler, 6);
  for (size_t i = 0; i < fuehler.size(); ++i) {
    EXPECT_EQ(s->Fuehlerposition(fuehler[i].first), static_cast<int32_t>(i));
    EXPECT_EQ(s->Fuehlertabelle.Hoehe[i], fuehler[i].second);
    EXPECT_EQ(s->Fuehlertabelle.Temperatur[i], 20.0);
  }
  EXPECT_EQ(s->Fuehlerposition(R::FuehlerWWEin), -1) << "without MitFuehlern";
}

TEST_F(Speicher03SchrittTest, TheManufacturersSystemTakesOverTheBypasses) {
  for (const uint8_t hzg : {0, 1}) {
    auto s = neu();
    s->getKennungPtr()->Hersteller = "Farnhold";
    s->Parameter().EntladungHzg.Bypass = 1 - hzg;
    kopplung = TSpeicher03Kopplung{};
    kopplung.BypassHzg = hzg;
    kopplung.BypassAnfrage = 1;
    kopplung.BypassHzgAnzeigen = 1;
    s->Parameter().EntladungHzg.Art = 4;
    EXPECT_FALSE(s->BypassHzgSichtbar());
    EXPECT_FALSE(s->BypassHzgAngefordert());
    s->initrechne(true, &kopplung);
    EXPECT_EQ(s->Parameter().EntladungHzg.Bypass, hzg);
    EXPECT_EQ(s->Parameter().EntladungWW.Bypass, 1);
    EXPECT_EQ(kopplung.BypassAnfrage, 0);
    EXPECT_TRUE(s->BypassHzgSichtbar());
    EXPECT_EQ(s->BypassHzgAngefordert(), hzg == 1);
  }
}

TEST_F(Speicher03SchrittTest, TheHeaterInflowHeight) {
  struct Fall {
    double t, h, erwartet;
  };
  for (const Fall& f : {Fall{70, 0.6, 0.95}, Fall{50, 0.6, 0.7}, Fall{55, 0.2, 0.5}, Fall{60, 0.9, 1.0},
                        Fall{67, 0.2, 0.7}, Fall{67.5, 0.2, 0.95}})
    EXPECT_DOUBLE_EQ(TSpeicher03::NHVorlaufhoehe(f.t, f.h), f.erwartet) << f.t << " " << f.h;
}

// Heater mode 2 with set point 60, -3 and 3 in a tank of uniform
// temperature; a running heater feeds water at the tank's temperature.
TEST_F(Speicher03SchrittTest, TheOneZoneHeaterSwitchesAtItsDifferences) {
  struct Fall {
    bool laeuft;
    double t;
    bool an;
  };
  const Fall faelle[] = {{false, 56.9, true}, {false, 57.0, false}, {true, 62.9, true}, {true, 63.0, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.t);
    auto s = neu();
    starte(*s, f.t);
    schritt.mNH = f.laeuft ? 0.1 : 0.0;
    schritt.TNHVorlauf = f.t;
    schritt.SollNH = -1;
    s->rechne(Speicher03Zeit(10), &schritt);
    EXPECT_EQ(schritt.NHLaeuft, f.laeuft ? 1 : 0);
    EXPECT_NEAR(schritt.TNHEin, f.t, 1e-9);
    EXPECT_EQ(schritt.Sollwert, 60.0);
    EXPECT_EQ(schritt.NHEin, f.an ? 1 : 0);
    EXPECT_EQ(schritt.SollNH, f.an ? 66.0 : -1.0);
    EXPECT_EQ(schritt.SollNH2, schritt.SollNH);
  }
  // Without allowed hours the heater never starts.
  auto s = neu();
  s->Parameter().Nachheizung.OhneBetriebszeiten = 0;
  s->Parameter().Nachheizung.Betriebsstunden.fill(0);
  for (int32_t stunde : {0, 10, 23}) {
    starte(*s, 20);
    s->rechne(Speicher03Zeit(stunde), &schritt);
    EXPECT_EQ(schritt.NHEin, 0);
  }
}

// Heater mode 3 with set point 60, -3 and 3 and the lower zone's set point
// in a tank of uniform temperature, the heater off before the step: the
// upper zone asks first, the lower one only without it; a running heater
// asks for 2 K above the larger set point and its off difference.
TEST_F(Speicher03SchrittTest, TheTwoZoneHeaterAsksForTheLargerSetPoint) {
  struct Fall {
    double t, sollUnten;
    bool an;
    double sollNH;
  };
  const Fall faelle[] = {{56.9, 50, true, 65}, {56.9, 64, true, 69}, {58, 62, true, 67}, {58, 50, false, -1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.t << " " << f.sollUnten);
    auto s = neu();
    s->Parameter().Nachheizung.Art = 3;
    starte(*s, f.t);
    schritt.SollUnten = f.sollUnten;
    schritt.SollNH = -1;
    s->rechne(Speicher03Zeit(10), &schritt);
    EXPECT_EQ(schritt.NHLaeuft, f.an ? 1 : 0);
    EXPECT_EQ(schritt.NHEin, f.an ? 1 : 0);
    EXPECT_EQ(schritt.SollNH, f.sollNH);
    EXPECT_EQ(schritt.SollNH2, f.sollNH);
  }
}

TEST_F(Speicher03SchrittTest, TheOperatingHoursFollowTheWeekday) {
  auto s = neu();
  TNachheizdaten& n = s->Parameter().Nachheizung;
  n.OhneBetriebszeiten = 0;
  n.Betriebsstunden.fill(0);
  n.Betriebsstunden[2 * 24 + 5] = 1;  // weekday index 2, 5 o'clock
  TSimZeit z;
  for (const auto& [tag, stunde, erlaubt] :
       std::vector<std::tuple<int32_t, int32_t, bool>>{{6, 5, true}, {13, 5, true}, {6, 6, false}, {7, 5, false}}) {
    SetzeMinute(((tag - 1) * 24 + stunde) * 60, z);
    EXPECT_EQ(s->istBetriebszeit(z), erlaubt) << tag << " " << stunde;
  }
}

// Modes 5 and 6 let the heater's flow enter at a height that follows its
// temperature; the table positions stay.
TEST_F(Speicher03SchrittTest, TheTwoLevelHeaterEntersWhereItsFlowFits) {
  for (const uint8_t art : {2, 6}) {
    SCOPED_TRACE(int{art});
    auto s = neu();
    s->Parameter().Nachheizung.Art = art;
    starte(*s, 20);
    const int32_t position = s->Anschlussposition(R::AnschlussNHVL);
    schritt.mNH = 0.05;
    schritt.TNHVorlauf = 70;
    schritt.NHOben = 1;
    s->rechne(Speicher03Zeit(10), &schritt);
    EXPECT_EQ(s->Anschlussposition(R::AnschlussNHVL), position);
    EXPECT_EQ(s->Anschlusstabelle.Hoehe[static_cast<size_t>(position)], art == 6 ? 0.95 : 0.9);
    EXPECT_EQ(s->TemperaturInHoehe(0.93) > 20.5, art == 2);
    EXPECT_GT(s->TemperaturInHoehe(0.99), 20.5);
    // The upper return gave the water.
    EXPECT_LT(volumen(*s, R::AnschlussNHRL), 0);
    if (art == 6) {
      EXPECT_EQ(volumen(*s, R::AnschlussNHRLUnten), 0);
    }
  }
}

// The switch valves route the returns by the tank's temperature at their sensors.
TEST_F(Speicher03SchrittTest, TheSwitchValvesRouteTheReturns) {
  struct Fall {
    const char* was;
    uint8_t beladung, ww, hzg;
    double tank;
    double TBelVorlauf, TWWRuecklauf, THzgRuecklauf;
    R::TAnschlussrolle voll, leer;
  };
  const Fall faelle[] = {
      {"hot water 2 K colder: middle", 0, 2, 0, 50, 0, 48, 0, R::AnschlussWWRLMitte, R::AnschlussWWRL},
      {"hot water 4 K colder: bottom", 0, 2, 0, 50, 0, 46, 0, R::AnschlussWWRL, R::AnschlussWWRLMitte},
      {"heating equal: bottom", 0, 0, 2, 50, 0, 0, 50, R::AnschlussHzgRL, R::AnschlussHzgRLMitte},
      {"heating warmer: middle", 0, 0, 2, 50, 0, 0, 50.1, R::AnschlussHzgRLMitte, R::AnschlussHzgRL},
      {"charging colder: middle", 7, 0, 0, 40, 35, 0, 0, R::AnschlussBelMitte, R::AnschlussBelOben},
      {"charging warmer: top", 7, 0, 0, 40, 45, 0, 0, R::AnschlussBelOben, R::AnschlussBelMitte},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    auto s = neu();
    TSpeicher03Parameter& p = s->Parameter();
    p.Beladung.Art = f.beladung;
    p.Nachheizung.Art = 0;
    p.EntladungWW.Art = f.ww;
    p.EntladungHzg.Art = f.hzg;
    starte(*s, f.tank);
    schritt.mBel = schritt.mWW = schritt.mHzg = 0.1;
    schritt.TBelVorlauf = f.TBelVorlauf;
    schritt.TWWRuecklauf = f.TWWRuecklauf;
    schritt.THzgRuecklauf = f.THzgRuecklauf;
    s->rechne(Speicher03Zeit(10), &schritt);
    EXPECT_NEAR(volumen(*s, f.voll), 0.006, 1e-15);
    EXPECT_EQ(volumen(*s, f.leer), 0);
  }
}

TEST_F(Speicher03SchrittTest, ABypassedServiceLeavesTheTankAlone) {
  auto s = neu();
  TSpeicher03Parameter& p = s->Parameter();
  p.Nachheizung.Art = 0;
  p.EntladungWW.Bypass = 1;  // DTbypass 5 K
  p.EntladungHzg.Art = 0;
  s->setparams(nullptr);
  for (const double ruecklauf : {26.0, 24.0}) {
    SCOPED_TRACE(ruecklauf);
    starte(*s, 30);
    schritt.mWW = 0.1;
    schritt.TWWRuecklauf = ruecklauf;
    s->rechne(Speicher03Zeit(10), &schritt);
    if (ruecklauf == 26.0) {  // 4 K below the tank: bypassed
      EXPECT_EQ(schritt.TWWVorlauf, 26.0);
      EXPECT_EQ(schritt.QWW, 0.0);
      for (auto rolle : {R::AnschlussWWRL, R::AnschlussWWVL, R::AnschlussWWRLMitte}) EXPECT_EQ(volumen(*s, rolle), 0);
      EXPECT_NEAR(s->Mitteltemperatur, 30, 1e-9);
    } else {
      EXPECT_NEAR(schritt.TWWVorlauf, 30, 1e-9);
      EXPECT_NEAR(schritt.QWW, 0.1 * 4180 * 6, 1e-6);
      EXPECT_LT(volumen(*s, R::AnschlussWWVL), 0);
    }
  }
}

TEST_F(Speicher03SchrittTest, TwoTanksShareTheFlows) {
  double verlustEinzeln = 0;
  for (const int32_t n : {1, 2}) {
    SCOPED_TRACE(n);
    auto s = neu();
    s->Parameter().Speicherdaten.AnzahlSpeicher = n;
    s->getKennungPtr()->Hersteller = "Standard";
    s->initrechne(true, &kopplung);
    EXPECT_EQ(kopplung.Gesamtvolumen, n * 1.0);
    // A step without flows: every tank loses as much.
    s->Gleichmaessig(50);
    schritt = TSpeicher03Schritt{};
    schritt.TUmgebung = 10;
    s->rechne(Speicher03Zeit(10), &schritt);
    if (n == 1) verlustEinzeln = schritt.Verlust;
    EXPECT_GT(schritt.Verlust, 0);
    EXPECT_DOUBLE_EQ(schritt.Verlust, n * verlustEinzeln);
    // The system's flows are shared among the tanks.
    schritt.mBel = schritt.mWW = schritt.mHzg = schritt.mNH = 0.1;
    schritt.TBelVorlauf = schritt.TNHVorlauf = 70;
    schritt.TWWRuecklauf = schritt.THzgRuecklauf = 30;
    s->rechne(Speicher03Zeit(10), &schritt);
    EXPECT_DOUBLE_EQ(s->WT2.Durchfluss, 0.1 / n);
    EXPECT_DOUBLE_EQ(volumen(*s, R::AnschlussWWVL), -0.006 / n);
    EXPECT_DOUBLE_EQ(volumen(*s, R::AnschlussNHVL), 0.006 / n);
    EXPECT_GT(schritt.QBel, 0);
  }
}

// The layered tank holds 10 connections and 15 sensors: a configuration
// needing more, and a mode the step cannot simulate, refuse the run before
// anything is written.
TEST_F(Speicher03SchrittTest, ConfigurationsTheStepCannotRunAreRefused) {
  struct Fall {
    const char* was;
    uint8_t beladung, nh, ww, hzg, pw;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"three connections each", 7, 5, 2, 2, 2,
       "15 AnschluEsse verlangt (Beladung, Warmwasser, Nachheizung, Heizung, ProzesswaErme)"},
      {"charging 10", 10, 2, 2, 1, 0, "Beladung mit Betriebsart 10"},
      {"heater 1", 9, 1, 2, 1, 0, "Nachheizung mit Betriebsart 1"},
      {"heater 4", 9, 4, 2, 1, 0, "Nachheizung mit Betriebsart 4"},
      {"hot water 3", 9, 2, 3, 1, 0, "Warmwasser mit Betriebsart 3"},
      {"heating 3", 9, 2, 2, 3, 0, "Heizung mit Betriebsart 3"},
      {"process heat 4", 9, 2, 2, 1, 4, "ProzesswaErme mit Betriebsart 4"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    auto s = neu();
    SetzeArten(s->Parameter(), {f.beladung, f.nh, f.ww, f.hzg, f.pw});
    try {
      s->initrechne(true, &kopplung);
      ADD_FAILURE() << "not refused";
    } catch (const QuelException& e) {
      EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos) << e.what();
    }
    EXPECT_EQ(s->AnzahlAnschluesse, 0);
    EXPECT_EQ(s->AnzahlFuehler, 0);
    for (double h : s->Anschlusstabelle.Hoehe) EXPECT_EQ(h, 0);
  }
  // Two services at three connections and the lance fit: 9 connections.
  auto s = neu();
  s->Parameter().EntladungHzg.Art = 2;
  s->Parameter().Nachheizung.Art = 5;
  s->getKennungPtr()->Hersteller = "Standard";
  EXPECT_NO_THROW(s->initrechne(true, &kopplung));
  EXPECT_EQ(s->AnzahlAnschluesse, 9);
  EXPECT_EQ(s->Fuehlerposition(R::FuehlerNHEinUnten) >= 0, true) << "mode 5 reads the lower sensors too";
}

TEST_F(Speicher03SchrittTest, WithoutInsulationThicknessTheTankLosesNothing) {
  auto s = neu();
  s->Parameter().Speicherdaten.Daemmdicke = 0;
  s->initrechne(true, &kopplung);
  EXPECT_EQ(s->UADeckel, 0);
  EXPECT_NEAR(s->UAWand, 0.7, 1e-12) << "only the connections";
  // Without a record only the layer conduction is set: the model stays unprepared.
  auto ohne = neu();
  ohne->initrechne(true, nullptr);
  EXPECT_EQ(ohne->AnzahlAnschluesse, 0);
}

}  // namespace
