#include "plugins/basis/monatswerte.h"

#include <gtest/gtest.h>

namespace {

TEST(MonatsWerte, GivesTheMonthsAndZeroOutsideThem) {
  const MonatsWerte werte({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  EXPECT_EQ(werte.Wert(0), 1.0);
  EXPECT_EQ(werte.Wert(11), 12.0);
  EXPECT_EQ(werte.Wert(-1), 0.0);
  EXPECT_EQ(werte.Wert(12), 0.0);
  EXPECT_EQ(werte.Summe(), 78.0);
}

}  // namespace
