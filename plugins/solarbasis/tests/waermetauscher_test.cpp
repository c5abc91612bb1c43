// The counterflow heat exchanger by the effectiveness-NTU method.
#include "plugins/solarbasis/waermetauscher.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(Waermetauscher, OutletsFollowEffectivenessAndBalance) {
  // Hand calculations: NTU = kA / C, R = C / C_other; at R = 1 ε = NTU/(1+NTU),
  // else ε = (1 − e^(−NTU(1−R))) / (1 − R e^(−NTU(1−R))).
  struct Fall {
    const char* name;
    // Capacity rates of both streams and the expected outlets for inlets of 60 and 20. For NTU 2
    // and R 0.5, e^(−1) = 0.36788 gives eps 0.63212 / 0.81606 = 0.7746, so 60 − 40 × 0.7746 =
    // 29.016 and 20 + 30.984 × 0.5 = 35.492.
    double kA, c, cAndere, tAus, tAusAndere, tol;
  } const faelle[] = {
      {"balanced, NTU 1: eps 0.5", 500, 500, 500, 40.0, 40.0, 1e-12},
      {"NTU 2, R 0.5: eps 0.7746", 1000, 500, 1000, 29.016, 35.492, 1e-3},
      {"no flow on this side: NTU 1, R 0, eps 1 - 1/e", 500, 0, 1000, 60.0 - 40.0 * (1.0 - std::exp(-1.0)), 20.0,
       1e-12},
      {"no flow on the other side exchanges nothing", 500, 500, 0, 60.0, 20.0, 0},
      {"R a hair above 1 as R = 1", 500, 500, 499.9999, 40.0, 40.0, 1e-5},
      {"R a hair below 1 as R = 1", 500, 500, 500.0001, 40.0, 40.0, 1e-5},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Waermetauscher wt(f.kA);
    const double tAus = wt.Austrittstemperatur(60.0, f.c, 20.0, f.cAndere);
    EXPECT_NEAR(tAus, f.tAus, f.tol);
    // The balance works from the outlet just computed, so an error in the effectiveness shows in
    // both checks.
    EXPECT_NEAR(Waermetauscher::AustrittAusBilanz(60.0, tAus, f.c, 20.0, f.cAndere), f.tAusAndere, f.tol);
  }
}

TEST(Waermetauscher, HeatFlowsBackWhenTheSideIsColder) {
  Waermetauscher wt(1.0);
  wt.SetKA(500);
  // SetKA has replaced the 1.0: NTU 1 gives eps 0.5, so 20 + 0.5 × 40.
  EXPECT_NEAR(wt.Austrittstemperatur(20.0, 500, 60.0, 500), 40.0, 1e-12);
}

}  // namespace
