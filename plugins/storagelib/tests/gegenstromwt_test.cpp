// The counterflow exchanger and the target-temperature search.
#include <gtest/gtest.h>

#include <cmath>

#include "plugins/storagelib/gegenstromwt.h"

namespace {

// Expected values: the limits need no formula; the rest is the textbook
// form (1 - exp(-N (1 - w))) / (1 - w exp(-N (1 - w))) evaluated directly.
double lehrbuch(double n, double w) { return (1 - std::exp(-n * (1 - w))) / (1 - w * std::exp(-n * (1 - w))); }

// A tolerance of 0.0 asks for the exact double, so for N = 0 and for balanced flows the function
// has to return precisely 0 and 0.5.
TEST(GegenstromEffektivitaet, FollowsTheTextbookFormAndItsLimits) {
  struct Fall {
    const char* name;
    double n, w, erwartet, toleranz;
  };
  // At w = 1 the formula is 0 / 0, and for N = 1000, w = 2 it needs exp(1000), which is infinite
  // in a double, so these rows state the limit as a plain number instead of calling lehrbuch. At w
  // = 1 -/+ 1e-12 the result has to stay near N / (N + 1) = 2 / 3.
  const Fall faelle[] = {
      {"no transfer units, no exchange", 0.0, 0.5, 0.0, 0.0},
      {"one side of infinite capacity", 1.0, 0.0, 1 - std::exp(-1.0), 1e-15},
      {"balanced flows: N / (N + 1)", 1.0, 1.0, 0.5, 0.0},
      {"unbalanced, moderate N", 0.5, 0.3, lehrbuch(0.5, 0.3), 1e-15},
      {"reference side larger: formula", 0.8, 1.6, lehrbuch(0.8, 1.6), 1e-14},
      {"reference side larger, huge N: 1 / w", 1000.0, 2.0, 0.5, 1e-15},
      {"reference side smaller, huge N: 1", 1e6, 0.5, 1.0, 1e-15},
      {"just below balanced stays continuous", 2.0, 1 - 1e-12, 2.0 / 3.0, 1e-11},
      {"just above balanced stays continuous", 2.0, 1 + 1e-12, 2.0 / 3.0, 1e-11},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_NEAR(GegenstromEffektivitaet(f.n, f.w), f.erwartet, f.toleranz);
  }
}

TEST(GegenstromWT, BalancedDesignPointAndLimits) {
  struct Fall {
    const char* name;
    double t1, t2, m1, m2, kA, aus1, aus2;
  };
  // With a huge kA the side with the smaller flow spans the whole 40 K. For flows of 0.1 and 0.2
  // side 1 takes 0.1 * 4180 * 40 = 16720 W, which cools side 2 by half as many kelvins, from 60 to
  // 40.
  const Fall faelle[] = {
      // N = 500 / 0.1 / 4180 = 1.19617, e = N / (N + 1) = 0.544662.
      {"balanced flows", 20, 60, 0.1, 0.1, 500, 20 + 0.544662 * 40, 60 - 0.544662 * 40},
      {"no flow on side 1", 20, 60, 0.0, 0.1, 500, 20, 60},
      {"no flow on side 2", 20, 60, 0.1, 0.0, 500, 20, 60},
      {"huge kA, side 1 smaller: reaches 60", 20, 60, 0.1, 0.2, 1e12, 60, 40},
      {"huge kA, side 2 smaller: it reaches 20", 20, 60, 0.2, 0.1, 1e12, 40, 20},
      {"side 1 warmer: heat flows back", 60, 20, 0.1, 0.1, 500, 60 - 0.544662 * 40, 20 + 0.544662 * 40},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TGegenstromErgebnis e = GegenstromWT(f.t1, f.t2, f.m1, f.m2, f.kA);
    // The six digits of 0.544662, times 40 K, are good to about 2e-5 K, which 1e-4 leaves room
    // for.
    EXPECT_NEAR(e.Austritt1, f.aus1, 1e-4);
    EXPECT_NEAR(e.Austritt2, f.aus2, 1e-4);
    // Both sides see the same heat.
    EXPECT_NEAR(e.Waerme, f.m2 * 4180 * (f.t2 - e.Austritt2), 1e-6);
    if (f.m1 > 0) {
      EXPECT_NEAR(e.Waerme, f.m1 * 4180 * (e.Austritt1 - f.t1), 1e-6);
    }
  }
  EXPECT_NEAR(GegenstromWT(20, 60, 0.1, 0.1, 500).Austritt1, 41.79, 0.005);
  EXPECT_NEAR(GegenstromWT(20, 60, 0.1, 0.1, 500).Austritt2, 38.21, 0.005);
}

TEST(WTZieltemperatur, FindsTheFlowOrTakesTheBracketsEnd) {
  struct Fall {
    const char* name;
    double m1, ziel, erwarteterDurchfluss;  // < 0: any flow inside the bracket
  };
  // For m1 = 0.1 the flow 0.01 already warms side 1 to about 24 and 0.5 warms it to about 47. A
  // target of 40 lies between them, while 20.5 and 59.5 end at the bracket's lower and upper flow.
  const Fall faelle[] = {
      {"target in reach", 0.1, 40.0, -1},
      {"lower flow already above target - 1", 0.1, 20.5, 0.01},
      {"upper flow still below target + 1", 0.1, 59.5, 0.5},
      {"no flow on side 1", 1e-10, 40.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TZieltemperaturErgebnis e = WTZieltemperatur(20, 60, f.m1, 0.5, 0.01, 500, f.ziel);
    if (f.erwarteterDurchfluss >= 0) {
      EXPECT_DOUBLE_EQ(e.Durchfluss2, f.erwarteterDurchfluss);
    } else {
      EXPECT_GT(e.Durchfluss2, 0.01);
      EXPECT_LT(e.Durchfluss2, 0.5);
      EXPECT_NEAR(e.Austritt1, f.ziel, 1.0);
    }
    // The outlets and the heat must belong to exactly the returned flow, not to a neighbouring
    // step of the search, so they are compared without a tolerance.
    const TGegenstromErgebnis g = GegenstromWT(20, 60, f.m1, e.Durchfluss2, 500);
    EXPECT_EQ(e.Austritt1, g.Austritt1);
    EXPECT_EQ(e.Austritt2, g.Austritt2);
    EXPECT_EQ(e.Waerme, g.Waerme);
  }
}

}  // namespace
