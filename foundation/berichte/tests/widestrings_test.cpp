/*
 * Checks that TWideStrings replaces, appends and refuses gaps, and that a refused Put leaves the
 * list unchanged.
 */
#include "foundation/berichte/widestrings.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

TEST(WideStrings, PutReplacesOrAppendsAndRefusesGaps) {
  TWideStrings liste;
  liste.Add("a");
  liste.Put(0, "b");
  liste.Put(1, "c");  // at Count: appends
  EXPECT_EQ(liste.Liste, (std::vector<std::string>{"b", "c"}));
  // With two texts stored, 2 would still append; 3 would leave a gap.
  EXPECT_THROW(liste.Put(3, "x"), std::out_of_range);
  EXPECT_THROW(liste.Put(-1, "x"), std::out_of_range);
  EXPECT_EQ(liste.Count(), 2);
  // EXPECT_THROW checks the type alone, so the message needs a throw caught by hand.
  try {
    liste.Put(3, "x");
  } catch (const std::out_of_range& fehler) {
    EXPECT_STREQ(fehler.what(), "WideString-Index auSZerhalb des guEltigen Bereichs");
  }
  EXPECT_EQ(liste.Get(1), "c");
  EXPECT_EQ(liste.Get(2), "");
  EXPECT_EQ(liste.Get(-1), "");
}

}  // namespace
