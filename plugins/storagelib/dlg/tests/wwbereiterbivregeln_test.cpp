// The charging systems' dialog rules: flow and share through the mean flow,
// the texts that show them, the preheating thresholds' two checks and
// durations in whole seconds.
#include "plugins/storagelib/dlg/wwbereiterbivregeln.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "foundation/kern/zahlenformat.h"

namespace {

TEST(WWBereiterBivRegeln, FlowAndShareFollowEachOtherOnlyWithAMeanFlow) {
  const double vMittel = 0.2 / 24 * 1000;  // 0.2 m³ a day
  EXPECT_NEAR(VolumenstromAusAnteil(2.1, vMittel), 17.5, 1e-12);
  ASSERT_TRUE(AnteilAusVolumenstrom(25.0, vMittel).has_value());
  EXPECT_NEAR(*AnteilAusVolumenstrom(25.0, vMittel), 3.0, 1e-12);
  // Before the first run the mean flow is 0: no share follows from a flow.
  EXPECT_FALSE(AnteilAusVolumenstrom(25.0, 0.0).has_value());
  EXPECT_FALSE(AnteilAusVolumenstrom(25.0, std::nan("")).has_value());
  EXPECT_EQ(VolumenstromAusAnteil(2.1, 0.0), 0.0);
}

TEST(WWBereiterBivRegeln, FlowTextsHaveOneDecimalInTheUsersFormat) {
  SetzeZahlenformat(TZahlenformat::Englisch());
  EXPECT_EQ(MittelstromText(0.2 / 24 * 1000), "8.3 l/h");
  EXPECT_EQ(MittelstromText(0), "0.0 l/h");
  EXPECT_EQ(MittelstromText(1234.56), "1,234.6 l/h");
  EXPECT_EQ(SchwellenstromText(0.08, 500), "( = 40.0 l/h )");
  SetzeZahlenformat(TZahlenformat::Deutsch());
  EXPECT_EQ(MittelstromText(8.3333), "8,3 l/h");
  SetzeZahlenformat(TZahlenformat::Englisch());
}

TEST(WWBereiterBivRegeln, EqualThresholdsFailOnlyTheExitCheck) {
  struct Fall {
    double Ein, Aus;
    bool Verlassen, Uebernehmen;
  };
  for (const Fall& f : {Fall{0.08, 0.07, false, false}, Fall{0.08, 0.08, true, false}, Fall{0.07, 0.08, true, true},
                        Fall{0.0, 0.0, true, false}}) {
    SCOPED_TRACE(testing::Message() << f.Ein << " / " << f.Aus);
    EXPECT_EQ(SchwellenBeimVerlassenFalsch(f.Ein, f.Aus), f.Verlassen);
    EXPECT_EQ(SchwellenBeimUebernehmenFalsch(f.Ein, f.Aus), f.Uebernehmen);
  }
}

TEST(WWBereiterBivRegeln, DurationsRoundToWholeSecondsWithinTheField) {
  EXPECT_EQ(GanzeSekunden(3599.5), 3600);
  EXPECT_EQ(GanzeSekunden(1.23456 * 3600), 4444);
  EXPECT_EQ(GanzeSekunden(0.4), 0);
  EXPECT_EQ(GanzeSekunden(1e12), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(GanzeSekunden(std::nan("")), 0);
}

}  // namespace
