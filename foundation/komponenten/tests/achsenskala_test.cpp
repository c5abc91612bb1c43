// The axis scaling of the result graph and the charts: tidy ranges, the
// ticks on the lattice and the texts of axis numbers.
#include "foundation/komponenten/achsenskala.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/kern/zahlenformat.h"

namespace {

TEST(Achsenskala, AxisRangesEndOnTidySteps) {
  struct Fall {
    double minimum, maximum, faktor;
    double haupt, neben, neuesMinimum, neuesMaximum;
  } const faelle[] = {
      {0, 7.3, 1, 1, 0.2, 0, 8},     {-3, -1, 1, 0.5, 0.1, -3, -1}, {0, 7300, 1000, 1000, 200, 0, 8000},
      {2, 2, 1, 10, 0, 1, 2},         // equal ends: the fallback
      {5, 1, 1, 10, 0, 1, 2},         // reversed
      {0, INFINITY, 1, 10, 0, 1, 2},  // not finite
      {0, 1, 0, 10, 0, 1, 2},         // no factor
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.maximum);
    TAchsenteilung b;
    b.Minimum = f.minimum;
    b.Maximum = f.maximum;
    SkaliereAchse(b, f.faktor);
    EXPECT_DOUBLE_EQ(b.Hauptintervall, f.haupt);
    EXPECT_DOUBLE_EQ(b.Nebenintervall, f.neben);
    EXPECT_DOUBLE_EQ(b.Minimum, f.neuesMinimum);
    EXPECT_DOUBLE_EQ(b.Maximum, f.neuesMaximum);
  }
}

TEST(Achsenskala, TicksLieOnTheLatticeThroughTheCrossingValue) {
  EXPECT_EQ(Gitterwerte(0, 8, 2, 5), (std::vector<double>{1, 3, 5, 7}));
  EXPECT_EQ(Gitterwerte(-3, -1, 0.5, -3), (std::vector<double>{-3, -2.5, -2, -1.5, -1}));
  EXPECT_EQ(Gitterwerte(0, 1, 0.1, 0).size(), 11u);
  EXPECT_TRUE(Gitterwerte(0, 1, 0, 0).empty());
  EXPECT_TRUE(Gitterwerte(0, 1, -1, 0).empty());
  EXPECT_TRUE(Gitterwerte(0, 1, NAN, 0).empty());
  EXPECT_EQ(Gitterwerte(0, 1e12, 1, 0).size(), MaxTeilstriche);
}

TEST(Achsenskala, AxisNumbersTakeTheDecimalsTheirStepNeeds) {
  SetzeZahlenformat(TZahlenformat::Englisch());
  struct Fall {
    double schritt;
    int32_t dezimalen;
  } const faelle[] = {{2, 1}, {0.5, 2}, {20, 0}, {1, 2}, {0, 0}, {-0.05, 3}, {1e-30, 18}};
  for (const Fall& f : faelle) EXPECT_EQ(AchsenDezimalen(f.schritt), f.dezimalen) << f.schritt;
  EXPECT_EQ(FormatiereAchsenwert(1234.5, 0.5), "1,234.50");
  EXPECT_EQ(FormatiereAchsenwert(-1234567.25, 20), "-1,234,567");
  EXPECT_EQ(FormatiereAchsenwert(0.26, 2), "0.3");
  SetzeZahlenformat(TZahlenformat::Deutsch());
  EXPECT_EQ(FormatiereAchsenwert(1234.5, 0.5), "1.234,50");
  SetzeZahlenformat(TZahlenformat::Englisch());
}

}  // namespace
