#include "plugins/buildinglib/flaechenheizung.h"

#include <gtest/gtest.h>

#include "plugins/buildinglib/randbedingungen.h"

namespace {

constexpr int32_t PanelStep = 60;  // [s]

// A panel of 50 W/K in room 0: heating on a 30 °C curve with a 35 °C
// supply, set point 20 °C and hysteresis 2 K; cooling with an 18 °C supply
// below a 26 °C set point.
struct PanelRoom {
  TConditions c;
  PanelRoom() {
    c.Create();
    c.SetRoomCount(1);
    c.panelHeatingActive = 1;
    c.heatingHysteresis = 2;
    c.THeatingCurve = 30;
    c.THeatingSetpoint = 20;
    c.TSupplyPanelHeating = 35;
    c.coolingEnabled = 1;
    c.TCoolingSetpoint = 26;
    c.TSupplyPanelCooling = 18;
  }
  template <typename Law>
  void bind(Law& law) {
    law.SetConditions(&c);
    law.SetRoom(0);
    law.SetConductance(50);
  }
  // One evaluation of the layer at T [°C], then the commit.
  template <typename Law>
  double step(Law& law, double T) {
    const double p = law.Power(PanelStep, T, 0);
    law.Commit();
    return p;
  }
};

TEST(Flaechenheizung, AWantedHeatingPanelDeliversFromTheFollowingStep) {
  PanelRoom r;
  TPanelHeating law;
  r.bind(law);
  r.c.roomTemperatures[0] = 18;
  EXPECT_EQ(r.step(law, 25), 0);  // wanted, not yet running
  EXPECT_EQ(r.c.heatingFlowSum, 0);
  EXPECT_EQ(r.step(law, 25), 500);  // 50 W/K x (35 - 25)
  EXPECT_EQ(r.c.heatingFlowSum, 60);  // 1.2 x 50 W/K

  // Running, the room may reach set point - 0.5 + hysteresis and the layer
  // the curve + hysteresis.
  r.c.roomTemperatures[0] = 21.4;
  EXPECT_EQ(r.step(law, 31.9), 50 * (35 - 31.9));
  r.c.roomTemperatures[0] = 21.5;
  EXPECT_EQ(r.step(law, 25), 0);  // off
  // To start, the room must be below set point - 0.5 and the layer below
  // the curve + h/2.
  r.c.roomTemperatures[0] = 19.4;
  EXPECT_EQ(r.step(law, 31.1), 0);
  EXPECT_EQ(r.step(law, 31.1), 0);
  EXPECT_EQ(r.step(law, 30.9), 0);
  EXPECT_EQ(r.step(law, 30.9), 50 * (35 - 30.9));
  r.c.panelHeatingActive = 0;
  EXPECT_EQ(r.step(law, 20), 0);
}

TEST(Flaechenheizung, ACoolingPanelRunsAtOnceUntilTheLayerNearsTheSupply) {
  PanelRoom r;
  TPanelCooling law;
  r.bind(law);
  r.c.roomTemperatures[0] = 27;
  EXPECT_EQ(r.step(law, 20), 0);  // the layer must be more than 2 K above the supply
  EXPECT_EQ(r.step(law, 21), 50 * (18 - 21));
  EXPECT_EQ(r.c.coolingFlowSum, 60);  // 1.2 x 50 W/K
  EXPECT_EQ(r.step(law, 19.5), 50 * (18 - 19.5));  // runs down to 1 K above the supply
  EXPECT_EQ(r.step(law, 18.9), 0);
  EXPECT_EQ(r.step(law, 21), 50 * (18 - 21));
  r.c.coolingEnabled = 0;
  EXPECT_EQ(r.step(law, 30), 0);
}

// Whatever the supply, the layer and the room: heating only adds heat to the
// construction, cooling only takes it away.
TEST(Flaechenheizung, HeatingNeverCoolsAndCoolingNeverHeats) {
  PanelRoom r;
  r.c.panelCoolingLatch = 1;
  TPanelHeating heating;
  TPanelCooling cooling;
  r.bind(heating);
  r.bind(cooling);
  for (double supply : {15.0, 25.0, 35.0})
    for (double room : {18.0, 27.0})
      for (double T = 10; T <= 40; T += 1.5) {
        r.c.TSupplyPanelHeating = r.c.TSupplyPanelCooling = supply;
        r.c.roomTemperatures[0] = room;
        EXPECT_GE(r.step(heating, T), 0) << supply << " " << room << " " << T;
        EXPECT_LE(r.step(cooling, T), 0) << supply << " " << room << " " << T;
      }
}

TEST(Flaechenheizung, ALatchedCoolingPanelRunsWhileTheRoomIsNotAboveItsSetPoint) {
  struct LatchCase {
    uint8_t latch;
    double expected;  // [W] with the room back at its set point
  };
  for (const LatchCase f : {LatchCase{1, 50 * (18 - 22.0)}, LatchCase{0, 0}}) {
    SCOPED_TRACE(int(f.latch));
    PanelRoom r;
    r.c.panelCoolingLatch = f.latch;
    TPanelCooling law;
    r.bind(law);
    r.c.roomTemperatures[0] = 27;
    EXPECT_EQ(r.step(law, 22), 50 * (18 - 22.0));
    r.c.roomTemperatures[0] = 26;
    EXPECT_EQ(r.step(law, 22), f.expected);
    EXPECT_EQ(r.step(law, 22), f.expected);
    // Stopped by the supply, a latched panel starts again without a warm room.
    EXPECT_EQ(r.step(law, 18.5), 0);
    EXPECT_EQ(r.step(law, 22), f.expected);
  }
}

}  // namespace
