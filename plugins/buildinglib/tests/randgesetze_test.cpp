#include "plugins/buildinglib/randgesetze.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "plugins/buildinglib/randbedingungen.h"

namespace {

// Room 1 of two rooms, so that a law reading the wrong room reads zeros.
struct StatelessCase {
  const char* name;
  std::function<std::unique_ptr<TBuildingApproach>()> law;
  double T1;        // [°C]
  double expected;  // [W], by hand from the record below
};

TEST(Randgesetze, StatelessLawsTakeTheirRoomsValuesFromTheRecord) {
  TConditions c;
  c.Create();
  c.SetRoomCount(2);
  c.TOutside = -5;
  c.TGround = 10;
  c.TSupplyAir = 16;
  c.fRadiationAir = 0.1;
  c.freeAirConductance[1] = 30;
  c.ventilationConductance[1] = 12;
  c.gains[1] = 350;
  c.solarGains[1] = 1000;
  c.windowConductance[1] = 5;
  c.outerRadiation[1 * 6 + 2] = 700;

  const auto outer = [](bool outside) {
    return [outside] {
      auto law = std::make_unique<TOuterLayer>();
      law->SetSurface(2);
      law->SetOutside(outside);
      law->SetConductance(400.0 / 7);  // 10 m² / (1/8 + 0.1/2)
      law->SetRadiationFactor(4.0 / 7);  // 0.8 / 1.4
      return law;
    };
  };
  const StatelessCase cases[] = {
      {"free air change: 30 W/K x (-5 - 20)", [] { return std::make_unique<TFreeAirChange>(); }, 20, -750},
      {"ventilation: 12 W/K x (16 - 20)", [] { return std::make_unique<TVentilation>(); }, 20, -48},
      {"gains whatever the air", [] { return std::make_unique<TYieldApproach>(); }, 80, 350},
      {"window: 0.1 x 1000 W + 5 W/K x (-5 - 20)", [] { return std::make_unique<TWindowLosses>(); }, 20, -25},
      {"wall radiation: 0.27 x 1000 W",
       [] {
         auto law = std::make_unique<TWallRadiation>();
         law->SetFactor(0.27);
         return law;
       },
       20, 270},
      {"outer layer against the air: 700 W x 4/7 + 400/7 W/K x (-5 - 10)", outer(true), 10, 400 - 6000.0 / 7},
      {"outer layer against the ground: 400 W + 400/7 W/K x (10 - 12)", outer(false), 12, 400 - 800.0 / 7},
  };
  for (const StatelessCase& f : cases) {
    SCOPED_TRACE(f.name);
    std::unique_ptr<TBuildingApproach> law = f.law();
    law->SetConditions(&c);
    law->SetRoom(1);
    EXPECT_NEAR(law->Power(60, f.T1, 0), f.expected, 1e-9);
  }
}

// A layer of 10 m², 0.2 m, lambda 2 W/(m K) against h = 8 W/(m² K) with an
// absorptance of 0.8: 10 / (0.125 + 0.05) and 0.8 / (1 + 8 x 0.2 / 4).
TEST(Randgesetze, OuterLayerCoefficientsFromItsConstruction) {
  EXPECT_NEAR(TOuterLayer::LayerConductance(10, 0.2, 2, 8), 57.1429, 1e-4);
  EXPECT_NEAR(TOuterLayer::LayerRadiationFactor(0.8, 0.2, 2, 8), 0.571429, 1e-6);
  // A thin layer passes everything the surface lets through.
  EXPECT_NEAR(TOuterLayer::LayerConductance(10, 0, 2, 8), 80, 1e-12);
  EXPECT_NEAR(TOuterLayer::LayerRadiationFactor(0.8, 0, 2, 8), 0.8, 1e-12);
}

}  // namespace
