// The physics of the array: the plug flow through the three cells and the
// stagnation temperature.
#include "plugins/collectorlib/kollektorphysik.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Cells 10, 20, 30 °C (inlet to outlet) of 100 J/K each; 50 °C flows in.
// Expected outlets and cells by hand from the shares of old cells and
// inflow that leave and stay; the boundaries V = Cc, 2 Cc, 3 Cc fall into
// the lower case.
TEST(SchiebePfropfen, MovesThePlugAndFlushesTheArray) {
  struct Fall {
    const char* name;
    double v;                    // moved capacity [J/K]
    double auslauf, t1, t2, t3;  // [°C]
  };
  const Fall faelle[] = {
      {"half a cell", 50, 30, 30, 15, 25},
      {"exactly one cell: the old outlet cell leaves", 100, 30, 50, 10, 20},
      {"one and a half cells", 150, (30 * 100 + 20 * 50) / 150.0, 50, 30, 15},
      {"exactly two cells", 200, 25, 50, 50, 10},
      {"exactly three cells", 300, 20, 50, 50, 50},
      {"more than the array: all cells hold the inflow", 500, (60 * 100 + 50 * 200) / 500.0, 50, 50, 50},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TZellen z{10, 20, 30};
    const double auslauf = SchiebePfropfen(z, 100, f.v, 50);
    EXPECT_NEAR(auslauf, f.auslauf, 1e-12);
    EXPECT_NEAR(z.T1, f.t1, 1e-12);
    EXPECT_NEAR(z.T2, f.t2, 1e-12);
    EXPECT_NEAR(z.T3, f.t3, 1e-12);
    // Heat in the cells afterwards = before + inflow − outflow.
    EXPECT_NEAR(100 * z.Summe(), 100 * 60 + f.v * 50 - f.v * auslauf, 1e-9);
  }
}

TEST(Stagnationsueberhoehung, BalancesGainAndLoss) {
  struct Fall {
    const char* name;
    double a, b, q;
    bool ok;
    double x;
  };
  const Fall faelle[] = {
      {"nothing absorbed", 0.15, 17.5, 0, true, 0},
      {"linear losses only", 0, 20, 1000, true, 50},
      // 0.5 x² + 10 x = 1000: x = (√(100 + 2000) − 10) / 1
      {"quadratic losses", 0.5, 10, 1000, true, std::sqrt(2100.0) - 10},
      {"no losses at all cannot balance a gain", 0, 0, 1000, false, -7},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    double x = -7;
    EXPECT_EQ(Stagnationsueberhoehung(f.a, f.b, f.q, x), f.ok);
    EXPECT_NEAR(x, f.x, 1e-12);
  }
}

TEST(Rohre, LoseNothingWithoutGeometry) {
  EXPECT_EQ(Rohrverlustkoeffizient(0, 0.02, 0.02, 0.045), 0.0);
  EXPECT_EQ(Rohrverlustkoeffizient(10, 0, 0.02, 0.045), 0.0);
  EXPECT_EQ(Rohrverlustkoeffizient(10, 0.02, 0.02, 0), 0.0);
  EXPECT_EQ(Rohrkapazitaet(0, 0.02, 4.18e6), 0.0);
  // Two fittings on a 20 mm pipe: 2 × 7 × 0.02 × 100 / 30.
  EXPECT_NEAR(Armaturenverlustkoeffizient(2, 0.02), 2 * 7 * 0.02 * 100 / 30.0, 1e-12);
  EXPECT_EQ(Fluidkapazitaet(0.4), 0.4 * 3078000 + 0.6 * 4180000);
}

}  // namespace
