#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "plugins/buildinglib/kaeltequelle.h"
#include "plugins/buildinglib/luftstoffwerte.h"
#include "plugins/buildinglib/rltanlage.h"

namespace {

// Expected values are hand calculations from the formulas in the headers,
// checked with a short script; the tolerances cover the digits written.
TEST(Luftstoffwerte, DewPointAndDensity) {
  struct Case {
    const char* name;
    double value, expected, tol;
  };
  const Case cases[] = {
      {"dew point of air at 20 °C and 90 %", DewPoint(0.9, 20.0), 18.334461, 1e-6},
      {"dew point of air at 0 °C and 50 %", DewPoint(0.5, 0.0), -9.243748, 1e-6},
      {"saturated air is at its dew point", DewPoint(1.0, 20.0), 20.0, 1e-12},
      {"dry air has none", DewPoint(0.0, 20.0), -1000.0, 0.0},
      {"nor has a negative humidity", DewPoint(-0.2, 20.0), -1000.0, 0.0},
      {"density at 20 °C and sea level", AirDensity(101325.0, 20.0), 1.204316, 1e-6},
      {"density at 0 °C and sea level", AirDensity(101325.0, 0.0), 1.292496, 1e-6},
      {"density at 20 °C and 800 hPa", AirDensity(80000.0, 20.0), 0.950854, 1e-6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.value, c.expected, c.tol);
  }
}

// The air-handling unit, one step per case. The ground of every case swings
// about 10 °C by 5 K, coldest on day 45 (5 °C) and warmest half a year later,
// on day 227.5 (15 °C). The gliding set point is the outside temperature
// minus 6 K, the cooled supply 2 K below the set point.
TEST(RLTAnlage, ConditionsTheAirStepByStep) {
  struct Out {
    double TSupply, TExhaust, reheat, cooling, ground, recovery;
  };
  struct Case {
    const char* name;
    TRLTParameters p;
    TRLTStep in;
    double day;
    Out out;
  };
  const TRLTParameters recovery08{.heatRecoveryPresent = 1, .heatRecoveryEffectiveness = 0.8};
  const TRLTParameters ground05{.groundExchangerPresent = 1,
                                .groundMeanTemperature = 10,
                                .groundAmplitude = 5,
                                .groundExchangerEffectiveness = 0.5,
                                .dayOfLowestGroundTemperature = 45};
  const TRLTParameters all{.reheatEnabled = 1,
                           .heatRecoveryPresent = 1,
                           .heatRecoveryEffectiveness = 0.8,
                           .groundExchangerPresent = 1,
                           .groundMeanTemperature = 10,
                           .groundAmplitude = 5,
                           .groundExchangerEffectiveness = 0.5,
                           .dayOfLowestGroundTemperature = 45};
  auto coil = [](double e) {
    return TRLTParameters{
        .coolingCoilPresent = 1, .coolingCoilEffectiveness = e, .glidingDifference = 6, .supplyUndercooling = 2};
  };
  // Summer air at 30 °C for a set point of 26 °C and water of 10 °C; the coil
  // cooled in the last step.
  const TRLTStep summer{.coolingMode = 1,
                        .capacityFlow = 2,
                        .TOutside = 30,
                        .TCoolingSetpoint = 26,
                        .TCoolingSource = 10,
                        .TExtract = 27,
                        .coolingPower = -1};
  auto with = [](TRLTStep s, auto change) {
    change(s);
    return s;
  };
  const Case cases[] = {
      // Recovery: 0 + (20 − 0) × 0.8 = 16; the extract air gives up the same 16 K.
      {"recovery warms the outside air",
       recovery08,
       {.capacityFlow = 1, .TOutside = 0, .TExtract = 20},
       1,
       {16, 4, 0, 0, 0, 16}},
      {"recovery power follows the capacity flow",
       recovery08,
       {.recoveryBlockedWhenWarm = 1, .capacityFlow = 3, .TOutside = 10, .TExtract = 20},
       1,
       {18, 12, 0, 0, 0, 24}},
      {"no recovery from extract air no warmer than outside",
       recovery08,
       {.recoveryBlockedWhenWarm = 1, .capacityFlow = 1, .TOutside = 25, .TExtract = 22},
       1,
       {25, 22, 0, 0, 0, 0}},
      {"unblocked recovery also cools",
       recovery08,
       {.capacityFlow = 1, .TOutside = 25, .TExtract = 20},
       1,
       {21, 24, 0, 0, 0, -4}},
      {"no recovery in cooling mode",
       recovery08,
       {.coolingMode = 1, .capacityFlow = 1, .TOutside = 10, .TExtract = 20},
       1,
       {10, 20, 0, 0, 0, 0}},
      {"a unit without recovery passes the extract air",
       {},
       {.capacityFlow = 1, .TOutside = 0, .TExtract = 20},
       1,
       {0, 20, 0, 0, 0, 0}},
      // Ground on day 45: 10 − 5 = 5 °C; −10 + (5 + 10) × 0.5 = −2.5.
      {"ground exchanger in the coldest ground",
       ground05,
       {.capacityFlow = 1, .TOutside = -10},
       45,
       {-2.5, 0, 0, 0, 7.5, 0}},
      // Ground on day 227.5: 15 °C; 30 + (15 − 30) × 0.5 = 22.5.
      {"ground exchanger cools in the warmest ground",
       ground05,
       {.capacityFlow = 2, .TOutside = 30},
       227.5,
       {22.5, 0, 0, 0, -15, 0}},
      // −10 → −2.5 (ground) → −2.5 + 22.5 × 0.8 = 15.5 (recovery, exhaust 20 − 18)
      // → 20 (reheat of 4.5 K), all times 2 W/K.
      {"ground, recovery and reheat in a row",
       all,
       {.reheatWanted = 1, .capacityFlow = 2, .TOutside = -10, .TReheatTarget = 20, .TExtract = 20},
       45,
       {20, 2, 9, 0, 15, 36}},
      {"no reheat unless wanted",
       all,
       {.capacityFlow = 2, .TOutside = -10, .TReheatTarget = 20, .TExtract = 20},
       45,
       {15.5, 2, 0, 0, 15, 36}},
      {"no reheat unless enabled",
       recovery08,
       {.reheatWanted = 1, .capacityFlow = 1, .TOutside = 0, .TReheatTarget = 20, .TExtract = 20},
       1,
       {16, 4, 0, 0, 0, 16}},
      {"no reheat of air at its target",
       all,
       {.reheatWanted = 1, .capacityFlow = 1, .TOutside = -10, .TReheatTarget = 15.5, .TExtract = 20},
       45,
       {15.5, 2, 0, 0, 7.5, 18}},
      // Cooling: target 26 − 2 = 24, reachable 30 + (10 − 30) × 0.8 = 14.
      {"cooling coil cools to below the set point", coil(0.8), summer, 1, {24, 27, 0, -12, 0, 0}},
      // Reachable 30 + (10 − 30) × 0.2 = 26 stays above the target of 24.
      {"a weak coil cools as far as it can", coil(0.2), summer, 1, {26, 27, 0, -8, 0, 0}},
      // 30 − 6 = 24 is below the set point of 26, which holds.
      {"gliding set point below the set point",
       coil(0.8),
       with(summer, [](TRLTStep& s) { s.glidingSetpoint = 1; }),
       1,
       {24, 27, 0, -12, 0, 0}},
      // Set point 34 − 6 = 28, target 26; source 10 since the coil cooled:
      // reachable 34 + (10 − 34) × 0.5 = 22.
      {"gliding set point above the set point",
       coil(0.5),
       with(summer,
            [](TRLTStep& s) {
              s.glidingSetpoint = 1;
              s.TOutside = 34;
            }),
       1,
       {26, 27, 0, -16, 0, 0}},
      // As before, but the coil starts: source (34 + 10) / 2 = 22, reachable
      // 34 + (22 − 34) × 0.5 = 28 above the target of 26.
      {"a starting coil sees the half-way source temperature",
       coil(0.5),
       with(summer,
            [](TRLTStep& s) {
              s.glidingSetpoint = 1;
              s.TOutside = 34;
              s.coolingPower = 0;
            }),
       1,
       {28, 27, 0, -12, 0, 0}},
      {"no cooling of air at the set point",
       coil(0.8),
       with(summer, [](TRLTStep& s) { s.TOutside = 26; }),
       1,
       {26, 27, 0, 0, 0, 0}},
      {"no cooling with water no colder than the air",
       coil(0.8),
       with(summer, [](TRLTStep& s) { s.TCoolingSource = 30; }),
       1,
       {30, 27, 0, 0, 0, 0}},
      {"no cooling outside cooling mode",
       coil(0.8),
       with(summer, [](TRLTStep& s) { s.coolingMode = 0; }),
       1,
       {30, 27, 0, 0, 0, 0}},
      {"no cooling without a coil", {}, summer, 1, {30, 27, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRLT unit;
    unit.SetParameters(c.p);
    TRLTStep r = c.in;
    unit.Compute(c.day, r);
    EXPECT_NEAR(r.TSupply, c.out.TSupply, 1e-12);
    EXPECT_NEAR(r.TExhaust, c.out.TExhaust, 1e-12);
    EXPECT_NEAR(r.reheatPower, c.out.reheat, 1e-12);
    EXPECT_NEAR(r.coolingPower, c.out.cooling, 1e-12);
    EXPECT_NEAR(r.groundPower, c.out.ground, 1e-12);
    EXPECT_NEAR(r.recoveryPower, c.out.recovery, 1e-12);
  }
}

// The cooling source, a few steps per case. A flow of 3600 l/h is a capacity
// flow of 4161.608 W/K, so a load of 4161.608 W warms the water by 1 K. The
// ground swings as for the air-handling unit (5 °C on day 45, 15 °C on day
// 227.5).
TEST(Kaeltequelle, CoolsTheReturningWater) {
  constexpr double C = 4161.608;  // [W/K] at 3600 l/h
  struct Step {
    double day;
    int32_t hour;
    double TOutside, load, TSupplyIn;
    double TSupply, TReturn;
  };
  struct Case {
    const char* name;
    TKMParameters p;
    std::optional<double> flow;  // [l/h]; none: never sized
    std::vector<Step> steps;
  };
  auto source = [](uint8_t kind, double e, double minSupply) {
    return TKMParameters{.kind = kind,
                         .effectiveness = e,
                         .maxPower = 1e6,
                         .groundMeanTemperature = 10,
                         .groundAmplitude = 5,
                         .minSupplyTemperature = minSupply,
                         .dayOfLowestGroundTemperature = 45,
                         .fixedSupplyTemperature = 6};
  };
  auto limited = [&](double maxPower) {
    TKMParameters p = source(TKM::OutsideAir, 0.8, 6);
    p.maxPower = maxPower;
    return p;
  };
  // Without a load the water returns at the last supply of the record,
  // here 20 °C.
  const Case cases[] = {
      // Supply max(6, 8); the return side is 8 − (8 − 6) = 6 °C.
      {"chiller", source(TKM::Chiller, 0, 8), 3600, {{1, 12, 30, 0, 20, 8, 6}}},
      {"chiller at its fixed temperature", source(TKM::Chiller, 0, 6), 3600, {{1, 12, 30, 0, 20, 6, 6}}},
      // 20 + (5 − 20) × 0.7 = 9.5.
      {"ground collector in the coldest ground",
       source(TKM::GroundCollector, 0.7, 8),
       3600,
       {{45, 12, 30, 0, 20, 9.5, 9.5}}},
      // 20 + (15 − 20) × 0.9 = 15.5.
      {"borehole in the warmest ground", source(TKM::Borehole, 0.9, 8), 3600, {{227.5, 12, 30, 0, 20, 15.5, 15.5}}},
      // 20 + (10 − 20) × 0.8 = 12.
      {"outside air", source(TKM::OutsideAir, 0.8, 6), 3600, {{1, 12, 10, 0, 20, 12, 12}}},
      {"outside air above the minimum supply", source(TKM::OutsideAir, 0.8, 14), 3600, {{1, 12, 10, 0, 20, 14, 14}}},
      // The power limit: 20 − 2 × C / C = 18 above 12.
      {"outside air at the power limit", limited(2 * C), 3600, {{1, 12, 10, 0, 20, 18, 18}}},
      // Until 5 o'clock the dew point is 18 °C: 20 + (18 − 20) × 0.8 = 18.4.
      {"cooling tower before it knows the dew point",
       source(TKM::CoolingTower, 0.8, 6),
       3600,
       {{1, 12, 30, 0, 20, 18.4, 18.4}}},
      {"cooling tower below the dew point", source(TKM::CoolingTower, 0.8, 6), 3600, {{1, 12, 10, 0, 20, 12, 12}}},
      // At 5 o'clock and 10 °C the dew point is 8.445852 °C, kept for the
      // day: 20 + (8.445852 − 20) × 0.8 = 10.756681.
      {"cooling tower keeps the dew point of 5 o'clock",
       source(TKM::CoolingTower, 0.8, 6),
       3600,
       {{1, 5, 10, 0, 20, 10.756681, 10.756681}, {1, 12, 30, 0, 20, 10.756681, 10.756681}}},
      {"no source", source(0, 0.8, 6), 3600, {{1, 12, 10, 0, 20, 100, 100}}},
      {"an unknown kind is no source", source(6, 0.8, 6), 3600, {{1, 12, 10, 0, 20, 100, 100}}},
      // The loaded water returns from the last supply, at first the minimum
      // supply temperature: 8 + 5 = 13 → 13 + (10 − 13) × 0.8 = 10.6; then
      // 10.6 + 5 = 15.6 → 15.6 + (10 − 15.6) × 0.8 = 11.12.
      {"a load warms the last supply",
       source(TKM::OutsideAir, 0.8, 8),
       3600,
       {{1, 12, 10, 5 * C, 25, 10.6, 10.6}, {1, 12, 10, 5 * C, 25, 11.12, 11.12}}},
      // 100 W at 519 l/h (600 W/K) cool the water by 0.167 K.
      {"too small to cool the water by 0.2 K", limited(100), 519, {{1, 12, 10, 0, 20, 100, 100}}},
      {"just able to cool the water by 0.2 K", limited(833), 3600, {{1, 12, 10, 0, 20, 19.799837, 19.799837}}},
      {"just unable to cool the water by 0.2 K", limited(832), 3600, {{1, 12, 10, 0, 20, 100, 100}}},
      {"without flow", source(TKM::OutsideAir, 0.8, 6), 0, {{1, 12, 10, 0, 20, 100, 100}}},
      {"with a negative flow", source(TKM::OutsideAir, 0.8, 6), -3600, {{1, 12, 10, 0, 20, 100, 100}}},
      {"never sized", source(TKM::OutsideAir, 0.8, 6), std::nullopt, {{1, 12, 10, 0, 20, 100, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKM km;
    km.SetParameters(c.p);
    if (c.flow) km.SetFlow(*c.flow);
    for (const Step& s : c.steps) {
      TKMStep r{.TOutside = s.TOutside, .coolingLoad = s.load, .TSupply = s.TSupplyIn};
      km.Compute(s.day, s.hour, r);
      EXPECT_NEAR(r.TSupply, s.TSupply, 1e-6);
      EXPECT_NEAR(r.TReturn, s.TReturn, 1e-6);
    }
  }
}

// The building component sets the parameters and then the flow at the
// start of every run.
TEST(Kaeltequelle, SizingAndParametersStartAgain) {
  TKM km;
  km.SetParameters({.kind = TKM::CoolingTower, .effectiveness = 0.8, .maxPower = 1e6, .minSupplyTemperature = 6});
  km.SetFlow(0);
  TKMStep r{.TOutside = 10, .TSupply = 20};
  km.Compute(1, 5, r);  // learns the dew point while unavailable
  EXPECT_EQ(r.TSupply, 100.0);

  km.SetFlow(3600);
  r = {.TOutside = 30, .TSupply = 20};
  km.Compute(1, 12, r);
  EXPECT_NEAR(r.TSupply, 10.756681, 1e-6) << "the dew point of 5 o'clock";

  km.SetParameters({.kind = TKM::CoolingTower, .effectiveness = 0.8, .maxPower = 1e6, .minSupplyTemperature = 6});
  km.SetFlow(3600);
  r = {.TOutside = 30, .TSupply = 20};
  km.Compute(1, 12, r);
  EXPECT_NEAR(r.TSupply, 18.4, 1e-12) << "new parameters forget the dew point";
}

}  // namespace
