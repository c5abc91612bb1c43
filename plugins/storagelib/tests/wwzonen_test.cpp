// The four-zone model of the hot-water tanks' hourly run. Expected values
// are hand calculations with 4180 J/(kg K) and 1000 kg/m³.
#include <gtest/gtest.h>

#include <array>

#include "plugins/storagelib/wwzonen.h"

namespace {

TEST(WWZonen, SplitsTheTankAtTheExchangersAndFindsTheSensors) {
  struct Fall {
    const char* name;
    TWWZonen zonen;
    std::array<double, 4> masse;
  };
  // 300 l; lower exchanger up to 0.5, upper exchanger's return at 0.6.
  const Fall faelle[] = {
      {"monovalent with lower exchanger", ZonenMitWTUnten(0.3, 2, 0.5, 0.5, 0.1, 0.1), {75, 75, 75, 75}},
      {"bivalent", ZonenBivalent(0.3, 2, 0.5, 0.5, 0.6, 0.2, 20, 0.1, 0.1), {120, 30, 75, 75}},
      {"standby tank without exchanger", ZonenOhneWTUnten(0.3, 2, 0.5), {300, 0, 0, 0}},
      // A heating rod at 0.7 reaches to the top: the top zone keeps water
      // (the outlet and its losses belong to it), beyond the top too.
      {"rod reaching the top", ZonenBivalent(0.3, 2, 0.5, 0.5, 1.0, 0.2, 50, 0.1, 0.1), {75, 75, 75, 75}},
      {"rod beyond the top", ZonenBivalent(0.3, 2, 0.5, 0.5, 1.2, 0.2, 50, 0.1, 0.1), {75, 75, 75, 75}},
      {"boundary below the lower exchanger", ZonenBivalent(0.3, 2, 0.5, 0.5, 0.4, 0.2, 20, 0.1, 0.1), {150, 0, 75, 75}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(f.zonen.m[i], f.masse[i], 1e-9);
  }
  // Boundaries of the monovalent zones at 0.75, 0.5 and 0.25.
  const TWWZonen& mono = faelle[0].zonen;
  EXPECT_EQ(ZoneDerHoehe(mono, 0.3, 0.3), 2);
  EXPECT_EQ(ZoneDerHoehe(mono, 0.3, 0.75), 0);
  EXPECT_EQ(ZoneDerHoehe(mono, 0.3, 0.1), 3);
  EXPECT_EQ(ZoneDerHoehe(faelle[2].zonen, 0.3, 0.05), 0);  // one zone holds every sensor
  EXPECT_EQ(mono.T, (std::array<double, 4>{50, 20, 20, 20}));
}

// 3000 W for an hour are 10.8 MJ: zone 3 takes (60 - 40) 75 4180 = 6.27 MJ
// and reaches 60 °C; zone 4 would need 12.54 MJ and warms by the remaining
// 4.53 MJ / (75 4180) = 14.45 K.
TEST(WWZonen, SolarHeatFillsTheLowerZonesUpToTheCollectorTemperature) {
  const std::array<TSolarzone, 2> unten = {{{2, false}, {3, false}}};
  TWWZonen z = ZonenMitWTUnten(0.3, 0, 0, 0.5, 0, 0);
  z.T = {50, 45, 40, 20};
  EXPECT_EQ(ZonenSolarladung(z, unten, 60, 3000, 3600), 0.0);
  EXPECT_DOUBLE_EQ(z.T[2], 60.0);
  EXPECT_NEAR(z.T[3], 20 + 4.53e6 / (75 * 4180), 1e-9);

  // Both zones at 60 °C already: all is refused.
  z.T = {50, 45, 60, 60};
  EXPECT_DOUBLE_EQ(ZonenSolarladung(z, unten, 60, 3000, 3600), 3000.0);

  // A lance fills the top first and skips what is warmer than the collector.
  const std::array<TSolarzone, 4> lanze = {{{0, true}, {1, true}, {2, false}, {3, false}}};
  z.T = {70, 40, 40, 20};
  ZonenSolarladung(z, lanze, 60, 1000, 3600);  // 3.6 MJ: zone 2 needs 20 75 4180 = 6.27 MJ
  EXPECT_DOUBLE_EQ(z.T[0], 70.0);
  EXPECT_NEAR(z.T[1], 40 + 3.6e6 / (75 * 4180), 1e-9);
  EXPECT_DOUBLE_EQ(z.T[2], 40.0);
}

// The draw-off replaces the bottom zone with cold water; within one stage a
// zone takes a share f w / m of the zone below. A draw larger than a zone
// goes in stages, so no zone falls below the cold water, and the heat drawn
// is the loss of the zones' content.
TEST(WWZonen, DrawOffIsPlugFlowThatNeverOvershoots) {
  TWWZonen z = ZonenMitWTUnten(0.3, 0, 0, 0.5, 0, 0);
  z.T = {60, 50, 40, 30};
  // 0.01 kg/s for an hour: 36 kg, a share 0.48 of each zone.
  const double w = ZonenDurchfluss(z, z.T, 0, 0, 0.01, 10, 3600);
  EXPECT_NEAR(z.T[0], 60 - 0.48 * 10, 1e-9);
  EXPECT_NEAR(z.T[3], 30 - 0.48 * 20, 1e-9);
  EXPECT_NEAR(w, 0.01 * 4180 * (60 - 10), 1e-9);

  // 0.05 kg/s: 180 kg through zones of 75 kg.
  z.T = {60, 50, 40, 30};
  const double vorher = 75 * 4180 * (60 + 50 + 40 + 30);
  const double entzogen = ZonenDurchfluss(z, z.T, 0, 0, 0.05, 10, 3600);
  double nachher = 0;
  for (double t : z.T) {
    EXPECT_GE(t, 10.0);
    EXPECT_LE(t, 60.0);
    nachher += 75 * 4180 * t;
  }
  // Content lost = heat drawn - heat of the cold water that came in.
  EXPECT_NEAR(vorher - nachher, 3600 * entzogen, 1e-9 * vorher);

  // The circulation returns into the top zone.
  TWWZonen e = ZonenOhneWTUnten(0.3, 0, 0);
  e.T[0] = 50;
  ZonenDurchfluss(e, e.T, 0.02, 40, 0, 10, 3600);  // 72 kg of 300 at 40 °C
  EXPECT_NEAR(e.T[0], 50 - 0.24 * 10, 1e-9);
}

TEST(WWZonen, InvertedZonesMixAndHeatingStopsAtItsTarget) {
  TWWZonen z = ZonenMitWTUnten(0.3, 0, 0, 0.5, 0, 0);
  z.T = {40, 50, 30, 20};
  ZonenMischen(z);
  EXPECT_EQ(z.T, (std::array<double, 4>{45, 45, 30, 20}));
  z.T = {50, 45, 20, 40};
  ZonenMischen(z);
  EXPECT_EQ(z.T, (std::array<double, 4>{50, 45, 30, 30}));

  z.T = {40, 30, 20, 20};
  // 75 kg from 40 to 50 °C in an hour: 75 4180 10 / 3600 = 870.8 W.
  EXPECT_NEAR(ZoneHeizen(z, 0, 50, 5000, 3600), 75 * 4180 * 10 / 3600.0, 1e-9);
  EXPECT_DOUBLE_EQ(z.T[0], 50.0);
  EXPECT_DOUBLE_EQ(ZoneHeizen(z, 1, 50, 500, 3600), 500.0);
  EXPECT_EQ(ZoneHeizen(z, 0, 40, 5000, 3600), 0.0);  // heating does not cool
}

// The lower exchanger's part load as the layered tank's coil: 0.01 kg/s of a
// nominal 0.08 is below a quarter (x 0.1); 0.05 kg/s gives 0.1 + 0.9 / 0.06
// x 0.03 = 0.55.
TEST(WWZonen, TheLowerExchangerWorksAtPartLoadBelowItsNominalFlow) {
  EXPECT_DOUBLE_EQ(WTTeillast(0.01, 0.08), 0.1);
  EXPECT_NEAR(WTTeillast(0.05, 0.08), 0.55, 1e-12);
  EXPECT_DOUBLE_EQ(WTTeillast(0.08, 0.08), 1.0);
  EXPECT_DOUBLE_EQ(WTTeillast(0.2, 0.08), 1.0);
}

TEST(WWZonen, LossesCoolEachZoneByItsOwnCoefficient) {
  TWWZonen z = ZonenMitWTUnten(0.3, 2, 0.5, 0.5, 0.1, 0.1);
  z.T = {50, 50, 50, 50};
  const double verlust = ZonenVerluste(z, 20, 3600);
  // U: 0.5 + 0.5, 0.5, 0.5 + 0.1, 0.5 + 0.5 + 0.1 W/K; 30 K each.
  EXPECT_NEAR(verlust, 30 * (1.0 + 0.5 + 0.6 + 1.1), 1e-9);
  EXPECT_NEAR(z.T[0], 50 - 3600 * 30 * 1.0 / 4180 / 75, 1e-9);
}

}  // namespace
