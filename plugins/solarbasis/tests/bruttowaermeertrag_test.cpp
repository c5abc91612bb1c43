// The table rules of the gross heat yields.
#include "plugins/solarbasis/bruttowaermeertrag.h"

#include <gtest/gtest.h>

#include "foundation/kern/zahlenformat.h"

namespace {

// With no temperature differences the table still has its six fixed rows: a title, the month
// headings, the irradiation, a blank row, the title of the yields and their headings. Yield rows
// would start at index 6.
TEST(Bruttowaermeertrag, EmptyListGivesIrradiationAndHeadingsOnly) {
  const TBruttoHeatYield ertrag("Teststadt", {}, 45, 0, 10, "Flachkollektor");
  const TErtragstabelle t = Ertragstabelle(ertrag);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0][1], "Globalstrahlung in kWh/mQUU");
  EXPECT_EQ(t[1][1], "Jan");
  EXPECT_EQ(t[1][3], "Mrz");
  EXPECT_EQ(t[1][12], "Dez");
  EXPECT_EQ(t[1][13], "Jahr");
  EXPECT_EQ(t[2][1], "0");
  EXPECT_EQ(t[3], (std::array<std::string, 14>{}));
  EXPECT_EQ(t[4][1], "Kollektorertrag bei fester mittl. Kollektortemperaturdifferenz (Tm) in K");
  EXPECT_EQ(t[5][1], "Kollektorertrag in kWh/mQUU");
}

// Ertraege is indexed by month first and by temperature difference second, while the table has one
// row per difference, so the second value of each month ends up in row 7.
TEST(Bruttowaermeertrag, MonthsAreRoundedAndTheYearsSummed) {
  TBruttoHeatYield ertrag("Teststadt", {10, 50.5}, 45, 0, 10, "Flachkollektor");
  ertrag.SummeVerschattet.fill(60400);
  ertrag.SummeVerschattet[0] = 2500;  // halves to the even neighbour: 2
  ertrag.SummeVerschattet[1] = 3500;  // 4
  for (size_t m = 0; m < 12; ++m) ertrag.Ertraege[m] = {40600, -7000};
  // June differs from the other months so that a mix-up of months would show: 40400 gives 40 where
  // 40600 gives 41, and 2500 is the only gain in its row.
  ertrag.Ertraege[5] = {40400, 2500};
  const TErtragstabelle t = Ertragstabelle(ertrag);
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(t[2][1], "2");
  EXPECT_EQ(t[2][2], "4");
  EXPECT_EQ(t[2][3], "60");
  EXPECT_EQ(t[2][13], "610");  // (2500 + 3500 + 10 × 60400) / 1000 = 610.0

  EXPECT_EQ(t[6][0], "Tm = 10");
  EXPECT_EQ(t[6][1], "41");
  EXPECT_EQ(t[6][6], "40");
  EXPECT_EQ(t[6][13], "491");  // 11 × 41 + 40, the shown values
  EXPECT_EQ(t[7][0], "Tm = 50.5");
  EXPECT_EQ(t[7][1], "0");    // a loss shows as nothing
  EXPECT_EQ(t[7][6], "2");
  EXPECT_EQ(t[7][13], "2");   // and adds nothing to the year
}

TEST(Bruttowaermeertrag, YearOfTheIrradiationRoundsTheUnroundedSum) {
  TBruttoHeatYield ertrag("Teststadt", {}, 45, 0, 10, "Flachkollektor");
  ertrag.SummeVerschattet.fill(60400);
  const TErtragstabelle t = Ertragstabelle(ertrag);
  EXPECT_EQ(t[2][1], "60");
  EXPECT_EQ(t[2][13], "725");  // 724.8, while the months show 12 × 60 = 720
}

// The number format is a shared setting. The table already holds finished text, so the English
// format can be put back before the check, and a failing check cannot leave the German one behind
// for other tests.
TEST(Bruttowaermeertrag, UsesTheUsersDecimalSeparator) {
  SetzeZahlenformat(TZahlenformat::Deutsch());
  const TErtragstabelle t = Ertragstabelle(TBruttoHeatYield("Teststadt", {2.5}, 45, 0, 10, "Flachkollektor"));
  SetzeZahlenformat(TZahlenformat::Englisch());
  EXPECT_EQ(t[6][0], "Tm = 2,5");
}

}  // namespace
