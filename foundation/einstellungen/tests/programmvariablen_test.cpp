#include "foundation/einstellungen/programmvariablen.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return r + 256 * g + 65536 * b; }

TEST(Temperaturfarben, InterpolateBetweenTheAnchors) {
  InitTemperaturFarben();
  EXPECT_EQ(Temperaturfarbtabelle[0], rgb(0, 0, 0));           // -20 °C
  EXPECT_EQ(Temperaturfarbtabelle[20], rgb(0, 121, 197));      // 0 °C
  EXPECT_EQ(Temperaturfarbtabelle[27], rgb(54, 132, 218));     // 7/15 of the way to 15 °C
  EXPECT_EQ(Temperaturfarbtabelle[120], rgb(255, 240, 240));   // 100 °C
}

TEST(VerbindeMitTab, JoinsWithoutTrailingTab) {
  EXPECT_EQ(VerbindeMitTab({"a", "", "c"}), "a\t\tc");
  EXPECT_EQ(VerbindeMitTab({}), "");
}

}  // namespace
