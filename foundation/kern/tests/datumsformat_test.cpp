#include "foundation/kern/datumsformat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Date-time values of known days (days since 30 December 1899): 1 January
// 1998 is 35796, 1 January 2000 is 36526.
constexpr double Neujahr1998 = 35796.0;

TEST(DatumZeitText, WritesThePatternsOfTheNumberFormat) {
  const TZahlenformat de = TZahlenformat::Deutsch();
  const TZahlenformat en = TZahlenformat::Englisch();
  struct Fall {
    const char* name;
    const char* muster;
    double wert;
    const TZahlenformat* format;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"German short date", "dd.MM.yyyy", Neujahr1998, &de, "01.01.1998"},
      {"German long time at midnight", "hh:nn:ss", Neujahr1998, &de, "00:00:00"},
      {"US short date without zeros", "M/d/yyyy", Neujahr1998 + 40, &en, "2/10/1998"},
      {"US long time without hour zero", "h:nn:ss", Neujahr1998 + 0.5 + 5.0 / 1440, &en, "12:05:00"},
      {"slash and colon take the format's separators", "d/M/yy h:n:s", Neujahr1998 + 1.0 / 86400, &de, "1.1.98 0:0:1"},
      {"letters in any case", "DD.mm.YYYY HH:NN", Neujahr1998 + 31 + 13.5 / 24, &de, "01.02.1998 13:30"},
      {"m after an hour is the minute", "hh:mm", Neujahr1998 + 8.0 / 24 + 7.0 / 1440, &de, "08:07"},
      {"quoted text stands as written", "'Tag' d \"um\" h", Neujahr1998 + 2 + 3.0 / 24, &de, "Tag 3 um 3"},
      {"leap day", "dd.MM.yyyy", 36526 + 31 + 28, &de, "29.02.2000"},
      {"just before midnight rounds to the next day", "dd.MM. hh:nn:ss", Neujahr1998 + 0.9999999999, &de,
       "02.01. 00:00:00"},
      {"negative values keep the time of day positive", "dd.MM.yyyy hh:nn", -1.25, &de, "29.12.1899 06:00"},
      {"four-digit year of the second year", "yyyy", -693593 + 365, &de, "0002"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(DatumZeitText(f.muster, f.wert, *f.format), f.erwartet);
  }
}

TEST(DatumZeitText, WritesNothingForAValueThatIsNoDate) {
  for (double wert : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e10, -1e10,
                      2958466.0 /* 1 January 10000 */}) {
    SCOPED_TRACE(wert);
    EXPECT_EQ(DatumZeitText("dd.MM.yyyy", wert, TZahlenformat::Deutsch()), "");
  }
  EXPECT_EQ(DatumZeitText("yyyy", 2958465.5, TZahlenformat::Deutsch()), "9999");
}

TEST(DatumZeitText, WritesTheShortMonthNamesThatWereSet) {
  const std::array<std::string, 12> vorher = KurzeMonatsnamen();
  std::array<std::string, 12> namen;
  for (size_t i = 0; i < namen.size(); ++i) namen[i] = "M" + std::to_string(i + 1);
  SetzeKurzeMonatsnamen(namen);
  EXPECT_EQ(DatumZeitText("d MMM yyyy", Neujahr1998 + 334, TZahlenformat::Deutsch()), "1 M12 1998");
  SetzeKurzeMonatsnamen(vorher);
}

TEST(DatumZeitText, FollowsTheProcessWideFormat) {
  const TZahlenformat vorher = Zahlenformat();
  SetzeZahlenformat(TZahlenformat::Deutsch());
  EXPECT_EQ(DatumZeitText("d/M", Neujahr1998), "1.1");
  SetzeZahlenformat(vorher);
}

// Day and month as a reader sees them: no year, and no separator left
// dangling, but for the German closing dot.
TEST(TagMonatMuster, DropsTheYearWithTheSeparatorThatJoinsIt) {
  const struct {
    const char* muster;
    const char* tagMonat;
  } faelle[] = {
      {"dd.MM.yyyy", "dd.MM."}, {"M/d/yyyy", "M/d"},   {"dd/MM/yy", "dd/MM"},
      {"yyyy-MM-dd", "MM-dd"},  {"d. M. yyyy", "d. M."}, {"dd.MM.", "dd.MM."},
  };
  for (const auto& f : faelle) EXPECT_EQ(TagMonatMuster(f.muster), f.tagMonat) << f.muster;
}

}  // namespace
