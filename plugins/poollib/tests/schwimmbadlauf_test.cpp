// The pool's run on the test owner: the start of a run, the control flags,
// the counting of solar heat, the season and the balance of the steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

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

TEST(Schwimmbadlauf, BasinWithoutWaterIsRefused) {
  TBeckenumgebung u;
  u.Becken.Parameter.laenge = 0.0;
  u.starte();
  ASSERT_EQ(u.Becken.getFehlerliste().size(), 1u);
  EXPECT_NE(u.Becken.getFehlerliste()[0].Meldung.find("Schwimmbad"), std::string::npos);
  u.K.tBecken = 20.0;
  u.schritt(minuteAm(Juli15, 12));
  EXPECT_EQ(u.K.tBecken, 20.0);
  EXPECT_TRUE(std::isfinite(u.wert("T-SB")));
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

}  // namespace
