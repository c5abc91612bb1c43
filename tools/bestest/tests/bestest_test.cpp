// The building cases on the bundled weather year (45° N, 8° E): the Standard's
// ranges belong to its Denver year, so what holds here is what the physics
// of the cases gives on any year: mass lowers both loads and narrows the
// free-floating swing but not its mean, and the south window's annual
// transmission is set by the glazing law and the sun's paths of the
// latitude band.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tools/bestest/bestest.h"

namespace {

class BestestTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const TBestestWetter wetter(QUEL_PROGRAMM_DIR "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv");
    for (size_t i = 0; i < BestestFaelle.size(); ++i)
      ergebnisse[i] = RechneFall(BestestFaelle[i], QUEL_BESTEST_FAELLE, wetter.Daten());
  }
  static const TBestestErgebnis& fall(size_t i) { return ergebnisse[i]; }

  static std::array<TBestestErgebnis, BestestFaelle.size()> ergebnisse;
};
std::array<TBestestErgebnis, BestestFaelle.size()> BestestTest::ergebnisse;

const size_t F600 = 0, F900 = 1, F600FF = 2, F900FF = 3;

TEST_F(BestestTest, EveryStepClosesItsBalance) {
  for (size_t i = 0; i < BestestFaelle.size(); ++i)
    EXPECT_TRUE(fall(i).Meldungen.empty()) << BestestFaelle[i].Name << ": " << fall(i).Meldungen.front();
}

TEST_F(BestestTest, MassLowersHeatingAndCooling) {
  EXPECT_GT(fall(F600).HeizungMWh, 0.0);
  EXPECT_GT(fall(F900).KuehlungMWh, 0.0);
  EXPECT_LT(fall(F900).HeizungMWh, fall(F600).HeizungMWh);
  EXPECT_LT(fall(F900).KuehlungMWh, fall(F600).KuehlungMWh);
}

// Without controls the model is linear, so the mass moves the swing and not
// the mean (the Standard's example programs give 25.2 °C for both).
TEST_F(BestestTest, MassNarrowsTheFreeFloatingSwingButNotItsMean) {
  EXPECT_LT(std::abs(fall(F900FF).TMittel - fall(F600FF).TMittel), 0.3);
  EXPECT_LT(fall(F900FF).TMax, fall(F600FF).TMax);
  EXPECT_GT(fall(F900FF).TMin, fall(F600FF).TMin);
}

// The Standard's range for the south window, 0.587 to 0.627, widened by a
// tenth of its mean; the bundled site lies in the Standard site's band of
// latitude.
TEST_F(BestestTest, SouthWindowTransmissionLiesInTheWidenedRange) {
  EXPECT_GT(fall(F600).Transmission, 0.53);
  EXPECT_LT(fall(F600).Transmission, 0.69);
}

}  // namespace
