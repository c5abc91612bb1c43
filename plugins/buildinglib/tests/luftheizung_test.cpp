#include "plugins/buildinglib/luftheizung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/kante.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/netzsteuerung.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/ventilsteller.h"

namespace {

constexpr int32_t Minute = 60;  // [s]

// One room heated by power: 1000 W at most, set point 20 °C, hysteresis 2 K,
// heating curve from -12 °C (full power) to 15 °C (30 %), 1.5 °C outside,
// so e = 1 - 13.5/27 x 0.7 = 0.65.
struct StagedRoom {
  TConditions c;
  TAirNodeHeatingAndCoolingP law;
  StagedRoom() {
    c.Create();
    c.SetRoomCount(1);
    c.heatingActive = 1;
    c.THeatingSetpoint = 20;
    c.heatingHysteresis = 2;
    c.maxHeatingPower[0] = 1000;
    c.TDesignWinter = -12;
    c.TOutsideCurveMax = 15;
    c.fHeatingCurveMin = 0.3;
    c.TOutside = 1.5;
    c.TCoolingSetpoint = 26;
    c.maxCoolingPower[0] = 7000;
    bind(law);
  }
  void bind(TAirNodeHeatingAndCoolingP& l) {
    l.SetConditions(&c);
    l.SetRoom(0);
    l.SetCoolingStep(20 * 100);  // 20 m² floor x 100 W/m²
  }
  // One step at the air temperature T [°C]: evaluated twice, as the room
  // group may, then committed.
  double step(double T) {
    const double first = law.Power(Minute, T, 0);
    EXPECT_EQ(law.Power(Minute, T, 0), first) << "a second evaluation of a step differs";
    law.Commit();
    return first;
  }
};

TEST(LuftheizungP, HeatingCurveReducesTheMaximum) {
  struct CurveCase {
    double TOutside, expected;
  };
  const CurveCase cases[] = {{1.5, 0.65}, {-12, 1}, {-20, 1}, {15, 0.3}, {20, 0.3}, {-11, 1 - 1.0 / 27 * 0.7}};
  for (const CurveCase& f : cases) {
    SCOPED_TRACE(f.TOutside);
    EXPECT_NEAR(TAirNodeHeatingAndCoolingP::HeatingCurveFactor(f.TOutside, -12, 15, 0.3), f.expected, 1e-12);
  }
}

TEST(LuftheizungP, HeatingRisesByTenthsFromAColdStartAndHoldsToTheHysteresis) {
  StagedRoom r;
  // 0 W in the first step, then 10 %, 20 % ... of 650 W up to 100 % in the eleventh.
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(r.step(15), 65.0 * std::min(k, 10), 1e-9);
  }
  EXPECT_NEAR(r.step(21.9), 650, 1e-9);  // on: up to set point + hysteresis
  EXPECT_EQ(r.step(22), 0);              // off at set point + hysteresis
  EXPECT_EQ(r.step(21), 0);              // off: stays off above the set point
  EXPECT_EQ(r.step(19.9), 0);            // on again from stage 0
  EXPECT_NEAR(r.step(19.9), 65, 1e-9);

  r.c.heatingActive = 0;  // outside the heating period
  EXPECT_EQ(r.step(10), 0);
  r.c.heatingActive = 1;
  EXPECT_EQ(r.step(10), 0);  // starts again from stage 0
}

// On an edge of the network the stage rises once per step, however often the
// step is computed: the controller's Update commits it.
TEST(LuftheizungP, InTheNetworkTheStageRisesOncePerStep) {
  StagedRoom r;
  TNodeController netz;
  TNode* air = netz.NewNode();
  air->SetConstantCapacity(1e12);  // [J/K]: the air stays at 15 °C
  air->SetTemperature(15);
  TEdge* edge = netz.NewEdge();
  edge->AddNode(air);
  auto law = std::make_unique<TAirNodeHeatingAndCoolingP>();
  r.bind(*law);
  edge->SetApproach(std::move(law));
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    netz.Update();
    EXPECT_NEAR(netz.Simulate(Minute), 65.0 * std::min(k, 10) * Minute, 1e-6);
    EXPECT_NEAR(netz.Simulate(Minute), 65.0 * std::min(k, 10) * Minute, 1e-6);
  }
}

TEST(LuftheizungP, CoolingRisesByItsStepUpToTheRoomsMaximum) {
  StagedRoom r;
  r.c.heatingActive = 0;
  r.c.coolingByPower = 1;
  const double expected[] = {0, -2000, -4000, -6000, -7000, -7000};
  for (double e : expected) EXPECT_EQ(r.step(28), e);
  EXPECT_EQ(r.step(25.1), -7000);  // on: down to 1 K below the set point, stage 7
  // Off at 1 K below; every evaluation of the step starts from stage 7, so a
  // second one at 28 °C cools as the first would have.
  EXPECT_EQ(r.law.Power(Minute, 25, 0), 0);
  EXPECT_EQ(r.law.Power(Minute, 28, 0), -7000);
  EXPECT_EQ(r.law.Power(Minute, 25, 0), 0);
  r.law.Commit();
  // The last evaluation was off: the commit keeps stage 7, and above the
  // lower limit the cooling runs on at it.
  EXPECT_EQ(r.step(25.5), -7000);

  // A cooling power replaces the heating power of the same evaluation.
  r.c.heatingActive = 1;
  r.c.THeatingSetpoint = 30;
  r.c.maxCoolingPower[0] = 1e6;
  EXPECT_EQ(r.step(28), -16000);  // stage 8; heating at stage 0
  EXPECT_EQ(r.step(28), -18000);  // not -18000 + 65
}

TEST(Ventilsteller, MovesAtItsSlopeOutsideTheBandAndInProportionWithinIt) {
  TPositionController valve;
  valve.Init(1800, 1, 0);
  valve.SetPosition(0);
  valve.SetBand(2, 20);
  for (int k = 1; k <= 31; ++k) {
    const double p = valve.Step(Minute, 15);
    EXPECT_EQ(valve.Step(Minute, 15), p) << "a second evaluation of a step differs";
    valve.Commit();
    EXPECT_NEAR(p, std::min(k / 30.0, 1.0), 1e-12) << k;
  }
  valve.SetPosition(0.5);
  struct BandCase {
    double T, expected;
  };
  const BandCase cases[] = {
      {20.5, 0.5 - 1.0 / 60},  // 0.5 K above: half a step's travel down
      {19.5, 0.5 + 1.0 / 60},
      {20, 0.5},
      {21, 0.5 - 1.0 / 30},  // at the band's edge: a whole step's travel
      {19, 0.5 + 1.0 / 30},
  };
  for (const BandCase& f : cases) EXPECT_NEAR(valve.Step(Minute, f.T), f.expected, 1e-12) << f.T;
  valve.SetPosition(0);
  EXPECT_EQ(valve.Step(Minute, 30), 0);  // closed stays closed
}

// Water heating with a 2000 W load at 55/45 °C and a 20 °C set point: 2000 /
// 35 and 2000 / 10; cooling with 1000 W at 16/20 °C and 26 °C: 1000 / 10 and
// 1000 / 4.
struct WaterRoom {
  TConditions c;
  TAirNodeHeatingAndCoolingT law;
  WaterRoom() {
    c.Create();
    c.SetRoomCount(1);
    c.heatingByFlowTemperature = 1;
    c.TDesignFlowHeating = 55;
    c.TDesignReturnHeating = 45;
    c.THeatingSetpoint = 20;
    c.heatingHysteresis = 2;
    c.coolingByFlowTemperature = 1;
    c.TDesignFlowCooling = 16;
    c.TDesignReturnCooling = 20;
    c.TCoolingSetpoint = 26;
    c.coolingHysteresis = 2;
    law.SetConditions(&c);
    law.SetRoom(0);
  }
};

TEST(LuftheizungT, SetupFromTheDesignLoads) {
  WaterRoom r;
  r.law.Setup(1000, 2000);
  EXPECT_NEAR(r.law.HeatingConductance(), 57.1429, 1e-4);
  EXPECT_NEAR(r.law.HeatingFlow(), 200, 1e-12);
  EXPECT_NEAR(r.law.CoolingConductance(), 100, 1e-12);
  EXPECT_NEAR(r.law.CoolingFlow(), 250, 1e-12);

  // The heating valve starts closed, the cooling valve fully open.
  r.c.heatingActive = 1;
  r.c.TSupplyHeatingAir = 50;
  r.c.coolingEnabled = 1;
  r.c.TSupplyCoolingAir = 16;
  EXPECT_NEAR(r.law.Power(Minute, 28, 0), 100 * (16 - 28), 1e-9);  // the heating valve stays closed
  EXPECT_EQ(r.c.heatingFlowSum, 0);
  EXPECT_NEAR(r.c.coolingFlowSum, 250, 1e-12);
  // Too cold for cooling: its valve closes, the heating valve opens by 1/30.
  EXPECT_NEAR(r.law.Power(Minute, 15, 0), 2000.0 / 35 * 35 / 30, 1e-9);
  EXPECT_NEAR(r.c.heatingFlowSum, 200.0 / 30, 1e-12);
  EXPECT_NEAR(r.c.coolingFlowSum, 250, 1e-12);
}

// A supply colder than the room gives no heat in that evaluation; the valve
// keeps its committed position, so that an evaluation of the same step with
// another supply (the year loop computes a step again when its inputs
// change) starts from where the step began.
TEST(LuftheizungT, ASupplyThatCannotHeatGivesNoHeatAndLeavesTheValve) {
  WaterRoom r;
  r.law.Setup(1000, 2000);
  r.c.heatingActive = 1;
  r.c.TSupplyHeatingAir = 50;
  for (int k = 0; k < 10; ++k) {
    r.law.Power(Minute, 15, 0);
    r.law.Commit();
  }
  r.c.TSupplyHeatingAir = 14;  // colder than the room
  EXPECT_EQ(r.law.Power(Minute, 15, 0), 0);
  EXPECT_NEAR(r.c.heatingFlowSum, 200.0 / 30 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10), 1e-9);
  r.law.Commit();  // a step without heat leaves the valve at 10/30
  EXPECT_EQ(r.law.Power(Minute, 15, 0), 0);
  r.c.TSupplyHeatingAir = 50;
  // The same step again with a warm supply: opens from 10/30 to 11/30 ...
  EXPECT_NEAR(r.law.Power(Minute, 15, 0), 11 * 2000.0 / 30, 1e-9);
  // ... and a third pass with the cold supply leaves 10/30 for the commit.
  r.c.TSupplyHeatingAir = 14;
  EXPECT_EQ(r.law.Power(Minute, 15, 0), 0);
  r.law.Commit();
  r.c.TSupplyHeatingAir = 50;
  EXPECT_NEAR(r.law.Power(Minute, 15, 0), 11 * 2000.0 / 30, 1e-9);
}

// Equal design temperatures would divide by 0: the run does not start.
TEST(LuftheizungT, DesignTemperaturesWithoutADifferenceStopTheSetup) {
  struct DesignCase {
    const char* name;
    double TFlowHeating, TReturnHeating, THeating, TFlowCooling, TReturnCooling, TCooling;
    const char* named;  // in the message
  };
  const DesignCase cases[] = {
      {"heating flow equals return", 45, 45, 20, 16, 20, 26, "RuEcklauftemperatur der Heizung (45 °C)"},
      {"heating flow below the set point", 18, 15, 20, 16, 20, 26, "Heizsolltemperatur (20 °C)"},
      {"cooling set point equals its flow", 55, 45, 20, 16, 20, 16, "KuEhlsolltemperatur (16 °C)"},
      {"cooling return below its flow", 55, 45, 20, 16, 15, 26, "RuEcklauftemperatur der KuEhlung (15 °C)"},
  };
  for (const DesignCase& f : cases) {
    SCOPED_TRACE(f.name);
    WaterRoom r;
    r.law.SetRoom(2);
    r.c.TDesignFlowHeating = f.TFlowHeating;
    r.c.TDesignReturnHeating = f.TReturnHeating;
    r.c.THeatingSetpoint = f.THeating;
    r.c.TDesignFlowCooling = f.TFlowCooling;
    r.c.TDesignReturnCooling = f.TReturnCooling;
    r.c.TCoolingSetpoint = f.TCooling;
    try {
      r.law.Setup(1000, 2000);
      ADD_FAILURE() << "no error";
    } catch (const EInitialization& e) {
      const std::string text = e.what();
      EXPECT_EQ(text.rfind("Raum 3: ", 0), 0u) << text;
      EXPECT_NE(text.find(f.named), std::string::npos) << text;
    }
  }
  // A system the room does not have is not checked.
  WaterRoom r;
  r.c.heatingByFlowTemperature = 0;
  r.c.coolingByFlowTemperature = 0;
  r.c.TDesignFlowHeating = r.c.TDesignReturnHeating = 0;
  EXPECT_NO_THROW(r.law.Setup(1000, 2000));
}

}  // namespace
