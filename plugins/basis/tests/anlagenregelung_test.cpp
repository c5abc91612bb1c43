// The control of the auxiliary heating in the buffer-store systems.
#include "plugins/basis/anlagenregelung.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The instant of day `tag` of the year (from 1) at hour:minute.
TSimZeit zeitpunkt(int tag, int stunde, int minute = 0) {
  TSimZeit z;
  SetzeMinute((tag - 1) * MinutenProTag + stunde * 60 + minute, z);
  return z;
}

Tanlagenregelung mitModus(uint8_t modus) {
  TSystemregelungRec d = StandardSystemregelung();
  d.Waermeerzeuger = modus;
  return Tanlagenregelung::CreateKopie(d);
}

TEST(Anlagenregelung, HeatingCurveWithTheDefaults) {
  const Tanlagenregelung r = Tanlagenregelung::Create();
  const struct {
    double aussen, vorlauf;
  } faelle[] = {{13, 30}, {14, 30}, {-14, 45}, {-20, 45}, {0, 30 + 15.0 * 13 / 27}, {5, 30 + 15.0 * 8 / 27}};
  for (const auto& f : faelle) EXPECT_NEAR(r.heizkurve(f.aussen), f.vorlauf, 1e-9) << f.aussen;
}

// Equal design and limit temperatures leave no line to draw: the foot above
// the limit, the design supply at and below it (never a division by zero).
TEST(Anlagenregelung, EqualDesignAndLimitTemperaturesGiveTwoSteps) {
  TSystemregelungRec d = StandardSystemregelung();
  d.MinAussentemperatur = d.Aussentemperaturgrenze = 13;
  const Tanlagenregelung r = Tanlagenregelung::CreateKopie(d);
  EXPECT_EQ(r.heizkurve(13.5), 30);
  EXPECT_EQ(r.heizkurve(13), 45);
  EXPECT_EQ(r.heizkurve(-5), 45);
}

TEST(Anlagenregelung, LimitTemperatureOfTheSolarLoop) {
  const Tanlagenregelung r = Tanlagenregelung::Create();
  EXPECT_DOUBLE_EQ(r.grenztemperatur(80, 50, 50), 60);                 // the hot-water target
  EXPECT_NEAR(r.grenztemperatur(62, 65, 65), 30 + 15.0 * 8 / 27, 1e-9);  // the curve at 5 °C
  EXPECT_DOUBLE_EQ(r.grenztemperatur(30, 65, 65), 75);                 // neither: the store + 10 K
  EXPECT_DOUBLE_EQ(mitModus(1).grenztemperatur(62, 65, 65), 40);       // without a curve: 40 °C
}

TEST(Anlagenregelung, HotWaterTargetsByMode) {
  const TSimZeit juli = zeitpunkt(182, 12), dezember = zeitpunkt(335, 12);
  EXPECT_EQ(mitModus(1).warmwasserSolltemperatur(juli, true), 60);
  EXPECT_EQ(mitModus(1).warmwasserSolltemperatur(dezember, true), 75);
  EXPECT_EQ(mitModus(1).warmwasserSolltemperatur(juli, false), 45);
  EXPECT_EQ(mitModus(0).warmwasserSolltemperatur(dezember, true), 60);
  EXPECT_EQ(mitModus(0).warmwasserSolltemperatur(dezember, false), 52);
  EXPECT_EQ(mitModus(3).warmwasserSolltemperatur(dezember, false), 60);
  // The boiler's target follows the upper target, +3 K.
  EXPECT_EQ(mitModus(1).kesselSolltemperatur(dezember, 0, 20, 70), 78);
  EXPECT_NEAR(mitModus(0).kesselSolltemperatur(dezember, 0, 20, 70), 30 + 15.0 * 13 / 27 + 3, 1e-9);
  EXPECT_EQ(mitModus(0).kesselSolltemperatur(dezember, 0, 50, 70), 50);
}

// A mode byte that no control knows counts as mode 0.
TEST(Anlagenregelung, AnUnknownModeCountsAsModeZero) {
  const Tanlagenregelung r = mitModus(7);
  const TSimZeit juli = zeitpunkt(182, 12);
  EXPECT_EQ(r.Daten().Waermeerzeuger, 7);
  EXPECT_EQ(r.warmwasserSolltemperatur(juli, false), 52);
  EXPECT_NEAR(r.vorlaufSolltemperatur(0), 30 + 15.0 * 13 / 27, 1e-9);
  EXPECT_DOUBLE_EQ(r.grenztemperatur(62, 65, 65), mitModus(0).grenztemperatur(62, 65, 65));
}

TEST(Anlagenregelung, OperatingTimes) {
  TSystemregelungRec d = StandardSystemregelung();
  std::memset(d.Betriebszeiten, 0, sizeof d.Betriebszeiten);
  d.Betriebszeiten[5][3] = 1;  // Saturday 03:00
  // 9 January is a Saturday: outside summer the table does not count.
  EXPECT_TRUE(Tanlagenregelung::CreateKopie(d).inBetriebszeit(zeitpunkt(9, 3)));
  EXPECT_TRUE(Tanlagenregelung::CreateKopie(d).inBetriebszeit(zeitpunkt(10, 4)));
  // In summer, or with the table for the whole year, it does.
  EXPECT_TRUE(Tanlagenregelung::CreateKopie(d).inBetriebszeit(zeitpunkt(184, 3)));   // Saturday 3 July
  EXPECT_FALSE(Tanlagenregelung::CreateKopie(d).inBetriebszeit(zeitpunkt(184, 4)));
  d.NurImSommer = 0;
  EXPECT_TRUE(Tanlagenregelung::CreateKopie(d).inBetriebszeit(zeitpunkt(9, 3)));
  EXPECT_FALSE(Tanlagenregelung::CreateKopie(d).inBetriebszeit(zeitpunkt(10, 3)));  // Sunday
}

// The lower sensor below its target asks for heat only once it has stayed
// there longer than the delay; back at its target the delay starts anew.
TEST(Anlagenregelung, TheLowerSensorAsksAfterTheDelay) {
  Tanlagenregelung r = Tanlagenregelung::Create();
  const double oben = 65, kalt = 50, warm = 55;  // the lower target: 52
  const auto fragt = [&](int minute, double unten) {
    return r.nachheizAnforderung(zeitpunkt(20, 0, minute), false, oben, unten, true);
  };
  EXPECT_FALSE(fragt(0, kalt));
  EXPECT_FALSE(fragt(120, kalt));
  EXPECT_FALSE(fragt(240, kalt));
  EXPECT_TRUE(fragt(246, kalt));
  EXPECT_FALSE(fragt(252, warm));
  EXPECT_FALSE(fragt(258, kalt));
  EXPECT_FALSE(fragt(258 + 240, kalt));
  EXPECT_TRUE(fragt(258 + 246, kalt));
  // Without delay at once; the upper sensor always at once (against the
  // upper target, 60).
  EXPECT_TRUE(r.nachheizAnforderung(zeitpunkt(21, 0), false, oben, kalt, false));
  EXPECT_TRUE(r.nachheizAnforderung(zeitpunkt(21, 0), true, 59, warm, true));
}

// A delay begun in the last hour of the pre-run (31 December) ends in the
// year.
TEST(Anlagenregelung, TheDelayRunsOverTheTurnOfTheYear) {
  Tanlagenregelung r = Tanlagenregelung::Create();
  TSimZeit z;
  SetzeMinute(-60, z);
  EXPECT_FALSE(r.nachheizAnforderung(z, true, 65, 50, true));
  SetzeMinute(181, z);
  EXPECT_TRUE(r.nachheizAnforderung(z, true, 65, 50, true));
}

// Outside the operating time the boiler is not asked, and the hot-water
// check does not run (its delay does not start).
TEST(Anlagenregelung, TheBoilerIsAskedOnlyInItsOperatingTime) {
  TSystemregelungRec d = StandardSystemregelung();
  d.NurImSommer = 0;
  std::memset(d.Betriebszeiten, 0, sizeof d.Betriebszeiten);
  Tanlagenregelung r = Tanlagenregelung::CreateKopie(d);
  EXPECT_FALSE(r.kesselAnforderung(zeitpunkt(20, 0), true, 50, 50, false, true, 0, 20));
  d.Betriebszeiten[(20 + 3) % 7][0] = 1;
  r = Tanlagenregelung::CreateKopie(d);
  EXPECT_TRUE(r.kesselAnforderung(zeitpunkt(20, 0), true, 50, 50, false, false, 0, 20));
  EXPECT_TRUE(r.kesselAnforderung(zeitpunkt(20, 0), true, 65, 65, false, true, 0, 20));
  EXPECT_FALSE(r.kesselAnforderung(zeitpunkt(20, 0), true, 65, 65, false, true, 0, 40));
  EXPECT_FALSE(r.kesselAnforderung(zeitpunkt(20, 0), true, 65, 65, false, false, 0, 20));
}

TEST(Anlagenregelung, HeatingDemandByMode) {
  EXPECT_TRUE(mitModus(1).heizAnforderung(true, 13, 44));   // below the fixed 45
  EXPECT_FALSE(mitModus(1).heizAnforderung(true, -20, 46));
  EXPECT_FALSE(mitModus(2).heizAnforderung(true, 13, 31));  // above the curve's 30
  EXPECT_TRUE(mitModus(2).heizAnforderung(true, -20, 44));
  EXPECT_FALSE(mitModus(2).heizAnforderung(false, -20, 20));
}

}  // namespace
