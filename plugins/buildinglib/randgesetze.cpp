#include "plugins/buildinglib/randgesetze.h"

#include <algorithm>

#include "plugins/buildinglib/randbedingungen.h"

double TAirChangeApproach::Largest(bool switchable, double n) const {
  return std::max({a1, scheduled, switchable ? n * airCapacity : 0.0});
}

void TFreeAirChange::UpdateCoefficients(int32_t, double) {
  const TConditions& c = *conditions;
  SetExternal(0, 0.0, c.freeAirConductance[room], 0.0, c.TOutside);
}

double TFreeAirChange::LargestConductance() const {
  return Largest(conditions->ventilateOnOverheating != 0, conditions->nManualCooling);
}

void TVentilation::UpdateCoefficients(int32_t, double) {
  const TConditions& c = *conditions;
  SetExternal(0, 0.0, c.ventilationConductance[room], 0.0, c.TSupplyAir);
}

double TVentilation::LargestConductance() const {
  return Largest(conditions->nightVentilationActive != 0, conditions->nSummerNight);
}

void TYieldApproach::UpdateCoefficients(int32_t, double) {
  SetExternal(0, conditions->gains[room], 0.0, 0.0, 0.0);
}

void TWindowLosses::UpdateCoefficients(int32_t, double) {
  const TConditions& c = *conditions;
  SetExternal(0, c.solarGains[room] * c.fRadiationAir, c.windowConductance[room], 0.0, c.TOutside);
}

void TWallRadiation::UpdateCoefficients(int32_t, double) {
  SetExternal(0, conditions->solarGains[room] * factor, 0.0, 0.0, 0.0);
}

double TOuterLayer::LayerConductance(double area, double d, double lambda, double h) {
  return area / (1.0 / h + d / 2.0 / lambda);
}

double TOuterLayer::LayerRadiationFactor(double a, double d, double lambda, double h) {
  return a / (1.0 + h * d / (2.0 * lambda));
}

void TOuterLayer::UpdateCoefficients(int32_t, double) {
  const TConditions& c = *conditions;
  SetExternal(0, c.outerRadiation[room * 6 + surface] * radiationFactor, conductance, 0.0,
              outside ? c.TOutside : c.TGround);
}
