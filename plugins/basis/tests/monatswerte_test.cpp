/*
 * Exercises a table of twelve monthly numbers through its reads, writes, sum, maximum, validity
 * check and copy. Months count from 0 to 11: an index outside that range reads as 0, and a write
 * there changes nothing.
 */
#include "plugins/basis/monatswerte.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(MonatsWerte, GivesTheMonthsAndZeroOutsideThem) {
  const MonatsWerte werte({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  EXPECT_EQ(werte.Wert(0), 1.0);
  EXPECT_EQ(werte.Wert(11), 12.0);
  EXPECT_EQ(werte.Wert(-1), 0.0);
  EXPECT_EQ(werte.Wert(12), 0.0);
  EXPECT_EQ(werte.Summe(), 78.0);
}

TEST(MonatsWerte, SetsOneMonthOrAllAndIgnoresOthers) {
  MonatsWerte werte;
  EXPECT_EQ(werte.Summe(), 0.0);
  werte.setWert(3, 4.5);
  werte.setWert(-1, 100);
  werte.setWert(12, 100);
  EXPECT_EQ(werte.Wert(3), 4.5);
  EXPECT_EQ(werte.Summe(), 4.5);
  // Replaces the whole table, so the 4.5 set before is gone: eleven ones and a 2 give 13.
  werte.setWerte({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2});
  EXPECT_EQ(werte.Wert(11), 2.0);
  EXPECT_EQ(werte.Summe(), 13.0);
}

TEST(MonatsWerte, LargestValueValidityAndCopy) {
  const MonatsWerte werte({-5, -2, -9, -1, -3, -4, -6, -7, -8, -2, -3, -4});
  EXPECT_EQ(werte.Maximum(), -1.0);  // not 0 when every month is below it
  EXPECT_TRUE(werte.istGueltig());
  MonatsWerte kopie({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  werte.kopiereNach(kopie);
  EXPECT_EQ(kopie.Werte(), werte.Werte());
  for (double unbrauchbar : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
    // The bad value goes into the last month, so a check that stopped before index 11 would miss
    // it. Each round overwrites the value of the round before.
    kopie.setWert(11, unbrauchbar);
    EXPECT_FALSE(kopie.istGueltig()) << unbrauchbar;
  }
}

}  // namespace
