// The pool's run on the test owner: the start of a run, the control flags,
// the counting of solar heat, the season and the balance of the steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <cstdint>
#include <limits>

#include "foundation/kern/fehler.h"
#include "plugins/poollib/schwimmbadphysik.h"
#include "plugins/poollib/tests/beckenumgebung.h"

namespace {

constexpr int32_t Juli15 = 196;  // a bathing day well inside the default season

// Fresh water and ground fixed at `t`, so that the run starts at `t`.
void festeTemperaturen(SchwimmbadParameter& p, double t, double erdreich = 10.0) {
  p.kaltwasserAusKlima = 0;
  p.erdreichAusKlima = 0;
  p.tKaltwasserFeb = p.tKaltwasserAug = t;
  p.tErdreichFeb = p.tErdreichAug = erdreich;
}

TEST(Schwimmbadlauf, StartTakesTheWeatherAndFillsTheStartValues) {
  TBeckenumgebung u;
  u.Wetter.KaltwasserFebruar = 7.0;
  u.Wetter.KaltwasserAugust = 12.0;
  u.Start.nachheizungMoeglich = 0;
  u.Becken.Parameter.mitNachheizung = 1;
  u.starte();
  const SchwimmbadParameter& p = u.Becken.Parameter;
  EXPECT_EQ(double{p.tKaltwasserFeb}, 7.0);
  EXPECT_EQ(double{p.tKaltwasserAug}, 12.0);
  EXPECT_EQ(double{p.tErdreichFeb}, 7.0);
  EXPECT_EQ(double{p.tErdreichAug}, 12.0);
  EXPECT_EQ(p.nachheizungSichtbar, 0);
  EXPECT_EQ(u.Start.nachheizungAktiv, 1);
  EXPECT_EQ(u.Start.masse, 60000.0);
  EXPECT_EQ(u.Start.sollTemp, 22.0);
  // The first operating day with the lead is day 124 (5 May - 1, as the
  // start day is taken as minute div 1440).
  EXPECT_NEAR(u.Start.tStart, jahresgang(p, 124), 1e-12);

  // Without the from-climate flags the block keeps its own values.
  TBeckenumgebung eigen;
  eigen.Becken.Parameter.kaltwasserAusKlima = 0;
  eigen.Becken.Parameter.erdreichAusKlima = 0;
  eigen.Wetter.KaltwasserFebruar = 3.0;
  eigen.starte();
  EXPECT_EQ(double{eigen.Becken.Parameter.tKaltwasserFeb}, 8.0);
  EXPECT_EQ(double{eigen.Becken.Parameter.tErdreichFeb}, 8.0);
}

TEST(Schwimmbadlauf, SeasonAcrossTheNewYearStartsAtTheSetTemperature) {
  TBeckenumgebung u;
  SchwimmbadParameter& p = u.Becken.Parameter;
  p.betriebsbeginn = minuteAm(274);  // 1 October
  p.betriebsende = minuteAm(120);    // 30 April
  p.sollTemp = 26.0;
  u.starte();
  u.K.tBecken = 26.0;
  u.schritt(minuteAm(365, 12), 1);
  EXPECT_NEAR(u.K.tBecken, 26.0, 0.01);
  EXPECT_EQ(u.wert2("T-SB mittl."), 60.0);  // 31 December is in season
}

TEST(Schwimmbadlauf, BasinWithoutWaterIsRefused) {
  for (const double tiefe : {2.0, 0.0}) {
    SCOPED_TRACE(tiefe);
    TBeckenumgebung u;
    u.Becken.Parameter.laenge = tiefe > 0 ? 0.0 : 10.0;
    u.Becken.Parameter.tiefe = tiefe;
    try {
      u.starte();
      ADD_FAILURE() << "the run was not refused";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerRechenfehler);
      EXPECT_NE(std::string(e.what()).find("\"Schwimmbad\""), std::string::npos) << e.what();
    }
    // A step after all leaves the record alone.
    u.K.tBecken = 20.0;
    u.schritt(minuteAm(Juli15, 12));
    EXPECT_EQ(u.K.tBecken, 20.0);
  }
}

TEST(Schwimmbadlauf, DemandForAuxiliaryHeatHasItsHysteresis) {
  struct Fall {
    double t;
    bool mitStrom;
    uint8_t anforderung;
  };
  // Set temperature 24: without flow up to 23.5, with flow up to 24.5.
  const Fall faelle[] = {{23.45, false, 1}, {23.55, false, 0}, {24.45, true, 1}, {24.55, true, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.t);
    TBeckenumgebung u;
    SchwimmbadParameter& p = u.Becken.Parameter;
    festeTemperaturen(p, f.t);
    p.sollTemp = 24.0;
    p.mitNachheizung = 1;
    u.starte();
    if (f.mitStrom) {
      u.K.massenstromNachheizung = 0.01;
      u.K.tZulaufNachheizung = f.t;
    }
    u.schritt(minuteAm(Juli15, 12), 1);
    EXPECT_NEAR(u.K.tBecken, f.t, 0.01);
    EXPECT_EQ(u.K.nachheizAnforderung, f.anforderung);
  }
  // A pool without auxiliary heating never asks.
  TBeckenumgebung ohne;
  festeTemperaturen(ohne.Becken.Parameter, 20.0);
  ohne.starte();
  ohne.schritt(minuteAm(Juli15, 12));
  EXPECT_EQ(ohne.K.nachheizAnforderung, 0);
}

TEST(Schwimmbadlauf, SolarHeatCountsByTheRule) {
  // The solar stream of 0.5 kg/s at 40 °C into water at 28 °C.
  const auto lauf = [](uint8_t regel, double bisTemp, double& tEnde) {
    TBeckenumgebung u;
    SchwimmbadParameter& p = u.Becken.Parameter;
    festeTemperaturen(p, 28.0);
    p.solarAnrechnung = regel;
    p.solarBisTemp = bisTemp;
    u.starte();
    u.K.massenstromSolar = 0.5;
    u.K.tZulaufSolar = 40.0;
    u.schritt(minuteAm(Juli15, 12));
    tEnde = u.K.tBecken;
    return u.K.qSolarAngerechnet;
  };
  const double strom = 0.5 * 4180.0 * (40.0 - 28.0);  // 25,080 W
  double tEnde = 0;
  EXPECT_NEAR(lauf(2, 0.0, tEnde), strom, 1e-9);
  double t = 0;
  EXPECT_EQ(lauf(0, 99.0, t), 0.0);
  // Rule 1: up to and including the step's end temperature.
  EXPECT_NEAR(lauf(1, tEnde, t), strom, 1e-9);
  EXPECT_EQ(lauf(1, tEnde - 0.01, t), 0.0);
}

TEST(Schwimmbadlauf, SolarReleaseFollowsTheStartOfTheStepAndTheSeason) {
  struct Fall {
    const char* name;
    double tStart, stromKalt;
    int32_t minute;
    uint8_t freigabe, ueberMaximum;
  };
  // A cold auxiliary stream of 50 kg/s at 0 °C cools 33 °C water to
  // 31.35 °C in six minutes, below the maximum of 32 °C.
  const Fall faelle[] = {
      {"above tMax at the start, below at the end", 33.0, 50.0, minuteAm(Juli15, 12), 0, 0},
      {"below tMax", 31.9, 0.0, minuteAm(Juli15, 12), 1, 0},
      {"out of season", 20.0, 0.0, minuteAm(300, 12), 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TBeckenumgebung u;
    festeTemperaturen(u.Becken.Parameter, f.tStart);
    u.starte();
    u.K.massenstromNachheizung = f.stromKalt;
    u.schritt(f.minute);
    if (f.stromKalt > 0) {
      EXPECT_LT(u.K.tBecken, 32.0);
    }
    EXPECT_EQ(u.K.solarFreigabe, f.freigabe);
    EXPECT_EQ(u.K.ueberMaximum, f.ueberMaximum);
    EXPECT_EQ(u.K.tRuecklauf, u.K.tBecken + 2.0);
    EXPECT_EQ(u.K.tBeckenAus, u.K.tBecken);
  }
}

TEST(Schwimmbadlauf, NegativeSolarFlowIsZeroInTheRecord) {
  TBeckenumgebung u;
  festeTemperaturen(u.Becken.Parameter, 24.0);
  u.starte();
  u.K.massenstromSolar = -0.3;
  u.K.tZulaufSolar = 50.0;
  u.schritt(minuteAm(Juli15, 12));
  EXPECT_EQ(u.K.massenstromSolar, 0.0);
  EXPECT_EQ(u.K.qSolarAngerechnet, 0.0);

  TBeckenumgebung ohne;
  festeTemperaturen(ohne.Becken.Parameter, 24.0);
  ohne.starte();
  ohne.schritt(minuteAm(Juli15, 12));
  EXPECT_EQ(u.K.tBecken, ohne.K.tBecken);
}

TEST(Schwimmbadlauf, OneStepGivesTheRecomputedBalance) {
  // Six minutes on 15 July (at 12:00 an open hour with fresh water at the
  // pool's temperature), ground 10 °C; recomputed from the formulas by hand.
  struct Fall {
    const char* name;
    bool freibad;
    int32_t stunde, abdeckung;
    double global, t, wv, strahlung, tEnde;
  };
  // Outdoors: air 15 °C, wind 2 m/s (x 0.8 x 0.8), 800 W/m² at 60° sun,
  // clearness 0.5, dew point 3.500 °C (the weather has no humidity). In the
  // hall: 25 °C and 60 %, air 0.1 m/s, and neither sun nor sky.
  const Fall faelle[] = {
      {"outdoor", true, 12, 0, 800.0, 24.0, 15436.296, 22077.216, 24.0095324},
      {"indoor", false, 12, 0, 800.0, 26.0, 3277.5216, 0.0, 25.9952954},
      {"outdoor, covered at 22:00", true, 22, 4, 0.0, 24.0, 5293.6607, 0.0, 23.9924014},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TBeckenumgebung u;
    SchwimmbadParameter& p = u.Becken.Parameter;
    festeTemperaturen(p, f.t);
    p.freibad = f.freibad ? 1 : 0;
    // The transparent film: 90 % of the surface closed, transmittance 0.5,
    // 7 W/(m² K) in series with the surface's coefficient on the closed
    // share; no fresh water in a covered hour.
    p.abdeckungsart = f.abdeckung;
    u.setzeWetter(ReiheGlobal, f.global);
    u.setzeWetter(ReiheSonnenhoehe, 60.0 * std::numbers::pi / 180.0);
    u.setzeWetter(ReiheWind, 2.0);
    u.starte();
    u.schritt(minuteAm(Juli15, f.stunde));
    EXPECT_NEAR(u.wert("WV-SB"), f.wv, 1e-6 * f.wv);
    EXPECT_NEAR(u.wert("E-SB Strahlung"), f.strahlung, 1e-6 * f.strahlung + 1e-9);
    EXPECT_NEAR(u.K.tBecken, f.tEnde, 1e-6);
    EXPECT_EQ(u.wert("T-SB"), u.K.tBecken);
    EXPECT_NEAR(u.wert("T-SB mittl."), 360.0 * u.K.tBecken, 1e-9);
    EXPECT_EQ(u.wert2("T-SB mittl."), 360.0);
  }
}

TEST(Schwimmbadlauf, EmptiedPoolIsRefilledAtTheStartOfItsOperation) {
  TBeckenumgebung u;
  SchwimmbadParameter& p = u.Becken.Parameter;
  p.neuFuellen = 1;
  p.mitNachheizung = 1;
  u.starte();
  const int32_t beginn = p.betriebsbeginn - 14400;  // 5 May 00:00
  u.K.massenstromNachheizung = 0.5;
  u.K.tZulaufNachheizung = 40.0;
  u.schritt(beginn - 6);
  EXPECT_EQ(u.K.tBecken, 0.0);
  EXPECT_EQ(u.K.nachheizAnforderung, 0);
  for (const char* e : {"T-SB", "T-SB mittl.", "WV-SB", "E-SB Inhalt", "E-SB Strahlung"}) {
    SCOPED_TRACE(e);
    EXPECT_EQ(u.wert(e), 0.0);
  }
  // Filled with that day's fresh water (day 125) before the balance; the
  // stream heats from the pool temperature the system holds.
  u.K.massenstromNachheizung = 0.0;
  u.K.tBecken = jahresgang(p, 125);
  u.schritt(beginn);
  EXPECT_NEAR(u.K.tBecken, jahresgang(p, 125), 0.01);
  EXPECT_LT(std::fabs(u.wert("E-SB Inhalt")), 2000.0);  // no jump from 0 counted as stored heat
}

TEST(Schwimmbadlauf, LeadRunsTheControlButNotTheStatistics) {
  TBeckenumgebung u;
  SchwimmbadParameter& p = u.Becken.Parameter;
  p.mitNachheizung = 1;
  u.starte();
  const int32_t vorlaufBeginn = minuteAm(125);  // 5 May, ten days before 15 May
  const struct {
    int32_t minute;
    bool mitVorlauf, imBetrieb;
  } faelle[] = {
      {vorlaufBeginn - 6, false, false},
      {vorlaufBeginn, true, false},
      {minuteAm(135), true, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.minute);
    u.K.massenstromNachheizung = 10.0;
    u.K.tZulaufNachheizung = 40.0;
    const double tk = u.K.tBecken;
    u.schritt(f.minute);
    const double heizung = 360.0 * 10.0 * (40.0 - tk) / 60000.0;  // about 1.9 K
    // Out of season the stream is ignored; the water starts 0.17 K above the
    // system's start value (its start day lies ten days later).
    if (f.mitVorlauf) {
      EXPECT_GT(u.K.tBecken - tk, 0.8 * heizung);
    } else {
      EXPECT_LT(std::fabs(u.K.tBecken - tk), 0.3);
    }
    EXPECT_EQ(u.K.nachheizAnforderung, f.mitVorlauf ? 1 : 0);
    EXPECT_EQ(u.wert2("T-SB mittl."), f.imBetrieb ? 360.0 : 0.0);
  }
}

TEST(Schwimmbadlauf, RepeatedMinuteGivesTheFirstAttempt) {
  const auto lauf = [](bool wiederholen, double& t, double& anteil, double (&werte)[5]) {
    TBeckenumgebung u;
    u.setzeWetter(ReiheGlobal, 600.0);
    u.setzeWetter(ReiheSonnenhoehe, 1.0);
    u.setzeWetter(ReiheWind, 3.0);
    u.starte();
    for (int32_t m = minuteAm(Juli15, 10); m < minuteAm(Juli15, 11); m += 6) {
      const SchwimmbadKopplung vorher = u.K;
      u.K.massenstromSolar = 0.4;
      u.K.tZulaufSolar = 45.0;
      u.schritt(m);
      if (wiederholen) {
        u.K = vorher;  // the system puts its record back, as its step state does
        u.K.massenstromSolar = 0.4;
        u.K.tZulaufSolar = 45.0;
        u.schritt(m);
      }
    }
    t = u.K.tBecken;
    const char* namen[] = {"T-SB", "T-SB mittl.", "WV-SB", "E-SB Inhalt", "E-SB Strahlung"};
    for (size_t i = 0; i < 5; ++i) werte[i] = u.wert(namen[i]);
    u.Becken.nachrechne(0);
    anteil = u.Becken.Parameter.anteilUeber20;
  };
  double t1 = 0, t2 = 0, a1 = 0, a2 = 0, w1[5] = {}, w2[5] = {};
  lauf(false, t1, a1, w1);
  lauf(true, t2, a2, w2);
  EXPECT_EQ(t1, t2);
  EXPECT_EQ(a1, a2);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(w1[i], w2[i]) << i;
}

TEST(Schwimmbadlauf, EnergyClosesInEveryStepOfTheSeason) {
  TBeckenumgebung u;
  u.Becken.Parameter.mitNachheizung = 1;
  u.Becken.Parameter.abdeckungsart = 4;
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const double tag = std::sin((h % 24 - 6) * std::numbers::pi / 12.0);
    const auto setze = [&](TWetterreihe r, double w) { u.setzeStunde(r, h, w); };
    setze(ReiheTemperatur, 16.0 + 6.0 * tag);
    setze(ReiheGlobal, std::max(0.0, 850.0 * tag));
    setze(ReiheSonnenhoehe, std::max(0.0, 1.1 * tag));
    setze(ReiheWind, 1.0 + (h % 5));
    setze(ReiheKlarheitsindex, 0.2 + 0.1 * (h % 7));
  }
  u.starte();
  const SchwimmbadParameter& p = u.Becken.Parameter;
  int32_t geprueft = 0;
  for (int32_t m = p.betriebsbeginn - 14400; m < p.betriebsende + MinutenProTag; m += 6) {
    const int32_t stunde = (m / 60) % 24;
    u.K.massenstromSolar = u.K.solarFreigabe && stunde >= 10 && stunde < 16 ? 0.3 : 0.0;
    u.K.tZulaufSolar = 35.0;
    u.K.massenstromNachheizung = u.K.nachheizAnforderung ? 0.2 : 0.0;
    u.K.tZulaufNachheizung = 30.0;
    const double tk = u.K.tBecken;
    const double stroeme =
        u.K.massenstromSolar * 4180.0 * (35.0 - tk) + u.K.massenstromNachheizung * 4180.0 * (30.0 - tk);
    u.schritt(m);
    const double inhalt = u.wert("E-SB Inhalt");
    const double bilanz = u.wert("E-SB Strahlung") - u.wert("WV-SB") + stroeme;
    ASSERT_NEAR(inhalt, bilanz, 1e-9 * (std::fabs(bilanz) + 1000.0)) << m;
    ++geprueft;
  }
  EXPECT_EQ(geprueft, (p.betriebsende + MinutenProTag - p.betriebsbeginn + 14400) / 6);
  u.Becken.nachrechne(0);
  EXPECT_GT(double{u.Becken.Parameter.anteilUeber20}, 0.0);
}

TEST(Schwimmbadlauf, StepThatComesOutNotFiniteIsRefused) {
  // An air temperature that is not a number makes the balance so: the water
  // keeps its temperature, the record its values, and the results show the
  // fault to the year loop's check instead of a silent carry-on.
  TBeckenumgebung u;
  festeTemperaturen(u.Becken.Parameter, 24.0);
  u.setzeWetter(ReiheTemperatur, std::numeric_limits<double>::quiet_NaN());
  u.starte();
  u.K.tBecken = 24.0;
  u.K.qSolarAngerechnet = 5.0;
  u.schritt(minuteAm(Juli15, 12));
  EXPECT_EQ(u.K.tBecken, 24.0);
  EXPECT_EQ(u.K.qSolarAngerechnet, 5.0);
  EXPECT_FALSE(std::isfinite(u.wert("T-SB")));

  // A sky term that cannot be computed drops only the long-wave exchange.
  TBeckenumgebung himmel;
  festeTemperaturen(himmel.Becken.Parameter, 24.0);
  himmel.setzeWetter(ReiheKlarheitsindex, std::numeric_limits<double>::infinity());
  himmel.starte();
  himmel.schritt(minuteAm(Juli15, 12));
  himmel.schritt(minuteAm(Juli15, 12, 6));
  EXPECT_TRUE(std::isfinite(himmel.K.tBecken));
  EXPECT_TRUE(std::isfinite(himmel.wert("WV-SB")));
}

// An unoccupied outdoor pool against measurements (C. C. Smith, G. O. G.
// Löf, R. W. Jones, "Measurement and analysis of evaporation from an
// inactive outdoor swimming pool", Solar Energy 53 (1994) 3-7): at 2.24 m/s
// the pool evaporated 84 % of what the ASHRAE Handbook's equation gives,
//   w = A (p_w - p_a) (0.089 + 0.0782 V) / Y  [kg/s, kPa, m/s, Y = 2,400 kJ/kg],
// and lost its heat overnight 56 % by evaporation, 26 % by radiation and
// 18 % by convection. One night step of a 30 m² pool at 26 °C under air at
// 18 °C (dew point 16.357 °C, relative humidity 0.9011), wind 2.24 m/s with
// both wind factors 1, no sun, no cover, ground and fresh water at the
// water's temperature. Recomputed by hand: convection 12.284 W/(m² K),
// evaporation 0.498754 kg/(m² h) at 2,439.38 kJ/kg (10,138.74 W),
// convection 2,948.16 W, radiation 3,252.21 W at clearness 1 and
// 1,273.81 W at clearness 0. The model evaporates what the measured pool
// did, within 20 %.
TEST(Schwimmbadlauf, EvaporationAndNightLossesAgainstAMeasuredPool) {
  constexpr double A = 30.0, tWasser = 26.0, tLuft = 18.0, v = 2.24;
  const double td = taupunkt(tLuft, true);
  EXPECT_NEAR(td, 16.35705, 1e-4);
  const double phi = saettigungsdruck(td) / saettigungsdruck(tLuft);
  const double ashrae =
      (saettigungsdruck(tWasser) - phi * saettigungsdruck(tLuft)) / 1000.0 * (0.089 + 0.0782 * v) / 2400.0 * 3600.0;
  EXPECT_NEAR(ashrae, 0.597542, 1e-5);  // [kg/(m² h)]

  constexpr double verdunstungModell = 0.498754;  // [kg/(m² h)]
  EXPECT_NEAR(verdunstungModell / (0.84 * ashrae), 1.0, 0.2);
  const double qVerdunstung = verdunstungModell / 3600.0 * A * 2439.38e3;
  constexpr double qKonvektion = 2948.16, qStrahlungKlar = 3252.205, qStrahlungTruebe = 1273.808;  // [W]

  struct Fall {
    double klarheit, qStrahlung;
    bool anteileMessen;  // the measured nights were clear
  };
  for (const Fall f : {Fall{1.0, qStrahlungKlar, true}, Fall{0.0, qStrahlungTruebe, false}}) {
    SCOPED_TRACE(f.klarheit);
    TBeckenumgebung u;
    SchwimmbadParameter& p = u.Becken.Parameter;
    festeTemperaturen(p, tWasser, tWasser);
    p.lage = 0;
    p.windschutz = 0;
    p.abdeckungsart = 0;
    u.setzeWetter(ReiheTemperatur, tLuft);
    u.setzeWetter(ReiheWind, v);
    u.setzeWetter(ReiheKlarheitsindex, f.klarheit);
    u.starte();
    u.schritt(minuteAm(Juli15, 6));  // the dew point is renewed at 06:00
    const double summe = qVerdunstung + qKonvektion + f.qStrahlung;
    EXPECT_NEAR(u.wert("WV-SB"), summe, 1e-4 * summe);
    if (f.anteileMessen) {
      EXPECT_NEAR(qVerdunstung / summe, 0.56, 0.1);
      EXPECT_NEAR(f.qStrahlung / summe, 0.26, 0.1);
      EXPECT_NEAR(qKonvektion / summe, 0.18, 0.1);
    }
  }
}

}  // namespace
