// luftheizung.h: heating and cooling of a room's air.
//
// TAirNodeHeatingAndCoolingP heats by power stages: after it switches on, the
// power rises by a tenth of the room's maximum each step, reduced along the
// heating curve as the outside warms; cooling rises in steps of a fixed power
// up to the room's maximum. TAirNodeHeatingAndCoolingT heats and cools with
// water through a valve each, whose power follows the supply temperature
// available in the step. Both hold per-step state: an evaluation leaves it
// pending and Commit adopts it when the next step begins.
#pragma once

#include <cstdint>

#include "plugins/buildinglib/gebaeudeansatz.h"
#include "plugins/buildinglib/ventilsteller.h"

class TAirNodeHeatingAndCoolingP : public TBuildingApproach {
public:
  // The power of one cooling stage [W].
  void SetCoolingStep(double power) { coolingStep = power; }
  void UpdateCoefficients(int32_t dt, double T1) override;
  void Commit() override;

  // The fraction of the maximum heating power left at the outside
  // temperature TOutside [°C]: 1 down to the design temperature TDesign, the
  // minimum fMin above curveMax, in between falling linearly [-].
  static double HeatingCurveFactor(double TOutside, double TDesign, double curveMax, double fMin);

private:
  static constexpr int32_t HeatingStages = 10;
  static constexpr int32_t CoolingStages = 100;
  int32_t heatingStage = 0, pendingHeatingStage = 0;
  int32_t coolingStage = 0, pendingCoolingStage = 0;
  double coolingStep = 0.0;  // [W]
};

class TAirNodeHeatingAndCoolingT : public TBuildingApproach {
public:
  // From the room's design loads of cooling and heating [W] and the design
  // temperatures of the record: the conductances from the supply to the room
  // air and the capacity flows [W/K] of the two systems, and the valves
  // (heating closed, cooling fully open). Raises EInitialization when a
  // design temperature difference is not positive.
  void Setup(double coolingLoad, double heatingLoad);
  // Adds the step's capacity flows to heatingFlowSum and coolingFlowSum.
  void UpdateCoefficients(int32_t dt, double T1) override;
  void Commit() override;
  // Both valves fully open: the flow of the step follows the room air with
  // kH + kC, though the law hands it over as a0.
  double LargestConductance() const override { return kH + kC; }

  double HeatingConductance() const { return kH; }
  double HeatingFlow() const { return fH; }
  double CoolingConductance() const { return kC; }
  double CoolingFlow() const { return fC; }

private:
  TPositionController heatingValve;  // 0 closed to 1 open
  TPositionController coolingValve;  // 0 closed to −1 open
  double kH = 0.0, fH = 0.0;         // heating conductance, capacity flow [W/K]
  double kC = 0.0, fC = 0.0;         // cooling conductance, capacity flow [W/K]
};
