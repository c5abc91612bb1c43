// Mixing flows: weighted by mass, and 0 when nothing flows.
#include "plugins/basis/mischtemperatur.h"

#include <gtest/gtest.h>

namespace {

// Expected values by hand: (60·1 + 20·3) / 4 = 30; three equal flows give the mean.
TEST(Mischtemperatur, WeightsByMassAndGivesZeroWithoutFlow) {
  const struct {
    const char* name;
    double t1, m1, t2, m2, t3, m3, erwartet;
  } faelle[] = {
      {"one part hot, three parts cold", 60, 1, 20, 3, 0, 0, 30},
      {"three equal flows give the mean", 10, 2, 20, 2, 60, 2, 30},
      {"no flow mixes to 0, not to a division by zero", 60, 0, 20, 0, 40, 0, 0},
      {"a sum at the bound counts as no flow", 60, 0.5e-7, 20, 0.5e-7, 0, 0, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_DOUBLE_EQ(Mischung::Mischtemperatur3(f.t1, f.m1, f.t2, f.m2, f.t3, f.m3), f.erwartet);
    if (f.m3 == 0) {
      EXPECT_DOUBLE_EQ(Mischung::Mischtemperatur(f.t1, f.m1, f.t2, f.m2), f.erwartet);
    }
  }
}

}  // namespace
