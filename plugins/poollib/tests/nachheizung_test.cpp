#include "plugins/poollib/nachheizung.h"

#include <gtest/gtest.h>

namespace {

// 8 K on 100 t of water within 12 hours: 8 x 100,000 x 4,180 / 43,200 W.
TEST(Nachheizung, DesignPowerHeatsThePoolInTwelveHours) {
  EXPECT_NEAR(auslegungsleistungNachheizung(20.0, 28.0, 100000.0), 77407.4, 0.05);
}

}  // namespace
