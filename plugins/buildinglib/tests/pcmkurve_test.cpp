#include "plugins/buildinglib/pcmkurve.h"

#include <gtest/gtest.h>

#include "plugins/buildinglib/tests/beispielkurve.h"

// Expected values by hand: each segment's energy is its width times its
// specific heat; a packet walks through the segments it fills.
TEST(PCMKurve, MovesTheTemperatureAsTheSegmentsEnergiesSay) {
  struct Fall {
    const char* name;
    double q, T, dT;
  };
  const Fall faelle[] = {
      {"first segment -50 to 20 holds 70,000 J/kg", -70000.0, 20.0, -70.0},
      {"plateau 20 to 22 holds 100,000 J/kg", 100000.0, 20.0, 2.0},
      {"closed segment 22 to 100 holds 78,000 J/kg", 78000.0, 22.0, 78.0},
      {"heating on the plateau", 10000.0, 21.0, 0.2},
      {"heating off the plateau", 60000.0, 21.0, 11.0},
      {"cooling on the plateau", -1000.0, 20.5, -0.02},
      {"cooling off the plateau", -30000.0, 20.5, -5.5},
      {"no energy", 0.0, 21.0, 0.0},
      {"below the curve", 5000.0, -60.0, 0.0},
      {"above the curve", -5000.0, 120.0, 0.0},
      {"on the first point", 5000.0, -50.0, 0.0},
      {"past the last point at the end segment's heat", 2000.0, 99.0, 2.0},
      {"past the first point at the first segment's heat", -2000.0, -49.0, -2.0},
  };
  const TPCM kurve = Beispielkurve();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_NEAR(kurve.TemperatureChange(f.q, f.T), f.dT, 1e-12);
  }
}

// 150 segments of 0.1 K at 1,000 J/(kg K) above 20 °C: 100 J/kg per segment.
// From 20.05 °C, 10,000 J/kg cross exactly 100 borders (20.1 ... 30.0 °C);
// 100 J/kg more need one border too many.
TEST(PCMKurve, FlagsAnEnergyBeyondAHundredSegments) {
  TPCM kurve;
  kurve.AddPoint(1000.0, 20.0);
  for (int k = 1; k <= 150; ++k) kurve.AddPoint(1000.0, 20.0 + 0.1 * k);
  kurve.AddPoint(1000.0, 40.0);
  kurve.Close();
  EXPECT_NEAR(kurve.TemperatureChange(10000.0, 20.05), 10.0, 1e-9);
  EXPECT_EQ(kurve.TemperatureChange(10100.0, 20.05), 1000.0);
  EXPECT_EQ(kurve.TemperatureChange(20000.0, 20.05), 1000.0);
  EXPECT_EQ(kurve.TemperatureChange(-20000.0, 34.95), 1000.0);
}

// A point given twice (22 °C) makes a segment of no span: packets walk
// across it either way, and the smallest specific heat leaves it out. The
// closed end segment 22 to 100 °C keeps 500 J/(kg K), the least.
TEST(PCMKurve, APointGivenTwiceSpansNothing) {
  TPCM kurve;
  kurve.AddPoint(1000.0, 20.0);
  kurve.AddPoint(50000.0, 22.0);
  kurve.AddPoint(3000.0, 22.0);
  kurve.AddPoint(500.0, 30.0);
  kurve.Close();
  EXPECT_NEAR(kurve.TemperatureChange(50000.0 + 2.0 * 500.0, 21.0), 3.0, 1e-12);  // 21 -> 22 -> 24
  EXPECT_NEAR(kurve.TemperatureChange(-(500.0 + 50000.0), 23.0), -2.0, 1e-12);  // 23 -> 22 -> 21
  EXPECT_EQ(kurve.SmallestSpecificHeat(), 500.0);
}

TEST(PCMKurve, ListKeepsOneCurvePerIdentifier) {
  TPCMList liste;
  TPCM& erste = liste.GetOrCreate("{A}");
  erste.AddPoint(1000.0, 20.0);
  EXPECT_EQ(&liste.GetOrCreate("{A}"), &erste);
  TPCM& andere = liste.GetOrCreate("{B}");
  EXPECT_NE(&andere, &erste);
  EXPECT_EQ(andere.TemperatureChange(1000.0, 0.0), 0.0);  // new and empty
}
