#include "plugins/buildinglib/rltanlage.h"

#include <algorithm>

void TRLT::SetParameters(const TRLTParameters& p) {
  parameters = p;
  groundTemperature.Set(p.groundMeanTemperature, p.groundAmplitude, p.dayOfLowestGroundTemperature, 365.0);
  ground.SetEffectiveness(p.groundExchangerEffectiveness);
  recovery.SetEffectiveness(p.heatRecoveryEffectiveness);
  coil.SetEffectiveness(p.coolingCoilEffectiveness);
}

void TRLT::Compute(double day, TRLTStep& r) const {
  double t = groundExchanger(day, r);
  t = heatRecovery(t, r);
  t = reheat(t, r);
  coolingCoil(t, r);
}

double TRLT::groundExchanger(double day, TRLTStep& r) const {
  if (!parameters.groundExchangerPresent) {
    r.groundPower = 0.0;
    return r.TOutside;
  }
  const double t = ground.Outlet(r.TOutside, groundTemperature.Value(day));
  r.groundPower = (t - r.TOutside) * r.capacityFlow;
  return t;
}

double TRLT::heatRecovery(double t, TRLTStep& r) const {
  r.TExhaust = r.TExtract;
  // Cooling wants the outside air as cool as it comes; recovering from air
  // that is no warmer than the supply would heat the rooms.
  if (!parameters.heatRecoveryPresent || r.coolingMode || (r.recoveryBlockedWhenWarm && t >= r.TExtract)) {
    r.recoveryPower = 0.0;
    return t;
  }
  const double gain = recovery.Outlet(t, r.TExtract) - t;  // [K]
  r.recoveryPower = r.capacityFlow * gain;
  r.TExhaust = r.TExtract - gain;
  return t + gain;
}

double TRLT::reheat(double t, TRLTStep& r) const {
  if (!parameters.reheatEnabled || !r.reheatWanted || t >= r.TReheatTarget) {
    r.reheatPower = 0.0;
    return t;
  }
  r.reheatPower = (r.TReheatTarget - t) * r.capacityFlow;
  return r.TReheatTarget;
}

void TRLT::coolingCoil(double t, TRLTStep& r) const {
  r.TSupply = t;
  if (!parameters.coolingCoilPresent || !r.coolingMode) {
    r.coolingPower = 0.0;
    return;
  }
  const double gliding = r.TOutside - parameters.glidingDifference;
  const double s = r.glidingSetpoint && gliding > r.TCoolingSetpoint ? gliding : r.TCoolingSetpoint;
  if (t <= s || t <= r.TCoolingSource) {
    r.coolingPower = 0.0;
    return;
  }
  // A coil that did not cool in the last step starts from water half-way
  // between the air and the source.
  const double g = r.coolingPower >= 0.0 ? (t + r.TCoolingSource) / 2.0 : r.TCoolingSource;
  const double target = std::max(s - parameters.supplyUndercooling, coil.Outlet(t, g));
  r.coolingPower = (target - t) * r.capacityFlow;
  r.TSupply = target;
}
