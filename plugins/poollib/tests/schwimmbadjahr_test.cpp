// A year of the default pool without streams on the shipped weather (PVGIS's
// typical year at 45° N, 8° E; season 15 May to 15 September with a 10-day
// lead, the water kept all year). Derived from the model's formulas on that
// year's hours: a mean in-season temperature of about 23 °C, a passive solar
// gain of about 9,700 kWh in the season and 18,600 kWh in the year, and
// in-season losses of about 4,900 kWh by evaporation, 2,900 by radiation,
// 1,000 to the ground, 560 by convection and 80 by fresh water. The bands
// leave room for the weather's interpolation, not for a wrong term.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/kern/meldungen.h"
#include "plugins/poollib/tests/beckenanlage.h"

namespace {

class SchwimmbadJahr : public ::testing::Test {
 protected:
  void SetUp() override { m_vorher = SetzeMeldungsAusgabe(&meldungen); }
  void TearDown() override { SetzeMeldungsAusgabe(m_vorher); }
  // Runs the year; neither the run nor the pool has anything to complain about.
  void rechneJahr() {
    ASSERT_TRUE(anlage.Bereit);
    anlage.rechneJahr();
    EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
    EXPECT_TRUE(anlage.Treiber->Becken->getFehlerliste().empty());
  }

  TAufzeichnendeMeldungen meldungen;
  TBeckenanlage anlage;

 private:
  TMeldungsAusgabe* m_vorher = nullptr;
};

TEST_F(SchwimmbadJahr, OutdoorPoolWarmsInTheSunAndKeepsItsBalance) {
  rechneJahr();
  const double strahlung = anlage.jahr("E-SB Strahlung") / 1000.0;  // [kWh]
  const double verluste = anlage.jahr("WV-SB") / 1000.0;
  const double inhalt = anlage.jahr("E-SB Inhalt") / 1000.0;
  EXPECT_GT(anlage.quotient("T-SB mittl."), 21.5);
  EXPECT_LT(anlage.quotient("T-SB mittl."), 24.5);
  EXPECT_GE(double{anlage.Parameter().anteilUeber20}, 0.7);
  EXPECT_GT(strahlung, 15000.0);
  EXPECT_LT(strahlung, 22000.0);
  EXPECT_GT(verluste, 15000.0);
  EXPECT_LT(verluste, 23000.0);
  EXPECT_NEAR(inhalt, strahlung - verluste, 0.03 * strahlung);
}

TEST_F(SchwimmbadJahr, IndoorPoolHasNoSunAndStaysBelowTheHall) {
  SchwimmbadParameter& p = anlage.Parameter();
  p.freibad = 0;
  p.tHalle = 25.0;
  p.phiHalle = 0.6;
  rechneJahr();
  EXPECT_EQ(anlage.jahr("E-SB Strahlung"), 0.0);
  EXPECT_LE(anlage.Treiber->TBeckenMax, 25.0);
  // Filled at about 9 °C, the water warms towards the hall's air (a net
  // gain: the "losses" come out negative); without sun and streams that is
  // all its content's change.
  const double verluste = anlage.jahr("WV-SB");
  EXPECT_LT(verluste, 0.0);
  EXPECT_NEAR(anlage.jahr("E-SB Inhalt"), -verluste, 1e-9 * std::fabs(verluste));
}

}  // namespace
