#include "plugins/buildinglib/randgesetze.h"

#include <algorithm>

#include "plugins/buildinglib/randbedingungen.h"

double TAirChangeApproach::Largest(bool switchable, double n) const {
  return std::max({Conductance(), scheduled, switchable ? n * airCapacity : 0.0});
}

bool TFreeAirChange::BindTerms() {
  SetTerms(nullptr, nullptr, RoomValue(&TConditions::freeAirConductance), RecordValue(&TConditions::TOutside));
  return true;
}

double TFreeAirChange::LargestConductance() const {
  return Largest(conditions->ventilateOnOverheating != 0, conditions->nManualCooling);
}

bool TVentilation::BindTerms() {
  SetTerms(nullptr, nullptr, RoomValue(&TConditions::ventilationConductance), RecordValue(&TConditions::TSupplyAir));
  return true;
}

double TVentilation::LargestConductance() const {
  return Largest(conditions->nightVentilationActive != 0, conditions->nSummerNight);
}

bool TYieldApproach::BindTerms() {
  static constexpr double one = 1.0;
  SetTerms(RoomValue(&TConditions::gains), &one, nullptr, nullptr);
  return true;
}

bool TWindowLosses::BindTerms() {
  SetTerms(RoomValue(&TConditions::solarGains), RecordValue(&TConditions::fRadiationAir),
           RoomValue(&TConditions::windowConductance), RecordValue(&TConditions::TOutside));
  return true;
}

bool TWallRadiation::BindTerms() {
  SetTerms(RoomValue(&TConditions::solarGains), &factor, nullptr, nullptr);
  return true;
}

double TOuterLayer::LayerConductance(double area, double d, double lambda, double h) {
  return area / (1.0 / h + d / 2.0 / lambda);
}

double TOuterLayer::LayerRadiationFactor(double a, double d, double lambda, double h) {
  return a / (1.0 + h * d / (2.0 * lambda));
}

bool TOuterLayer::BindTerms() {
  SetTerms(SurfaceValue(&TConditions::outerRadiation), &radiationFactor, &conductance,
           RecordValue(outside ? &TConditions::TOutside : &TConditions::TGround));
  return true;
}
