#include "plugins/buildinglib/kaeltequelle.h"

#include <algorithm>

#include "plugins/buildinglib/luftstoffwerte.h"

namespace {

constexpr double WaterHeatCapacity = 4161.608;  // [J/(l K)]
constexpr double SmallestCooling = 0.2;         // of the water at full power [K]
constexpr double NoSource = 100.0;              // [°C]
constexpr int32_t DewPointHour = 5;             // the night's coolest and most humid air
constexpr double CoolingTowerHumidity = 0.9;    // [-]

}  // namespace

void TKM::SetParameters(const TKMParameters& p) {
  parameters = p;
  groundTemperature.Set(p.groundMeanTemperature, p.groundAmplitude, p.dayOfLowestGroundTemperature, 365.0);
  exchanger.SetEffectiveness(p.effectiveness);
  lastSupply = p.minSupplyTemperature;
  TDewPoint = 18.0;
  returnOffset = p.minSupplyTemperature - p.fixedSupplyTemperature;
}

void TKM::SetFlow(double flow) {
  capacityFlow = flow * WaterHeatCapacity / 3600.0;
  unavailable = capacityFlow <= 0.0 || parameters.maxPower / capacityFlow < SmallestCooling;
}

void TKM::Compute(double day, int32_t hour, TKMStep& r) {
  if (parameters.kind == CoolingTower && hour == DewPointHour) TDewPoint = DewPoint(CoolingTowerHumidity, r.TOutside);
  if (unavailable) {
    r.TSupply = r.TReturn = NoSource;
    return;
  }
  // The water returns from the rooms warmed by their load; without a load
  // it comes back as the rooms received it. Without a source it comes back
  // as from an unavailable one.
  const bool source = parameters.kind >= Chiller && parameters.kind <= CoolingTower;
  const double ret = !source ? NoSource : r.coolingLoad > 0.0 ? lastSupply + r.coolingLoad / capacityFlow : r.TSupply;
  double f = cooled(day, ret, r);
  f = std::max(f, ret - parameters.maxPower / capacityFlow);
  lastSupply = std::max(f, parameters.minSupplyTemperature);
  r.TSupply = lastSupply;
  r.TReturn = parameters.kind == Chiller ? lastSupply - returnOffset : lastSupply;
}

double TKM::cooled(double day, double r, const TKMStep& step) const {
  switch (parameters.kind) {
    case Chiller:
      return parameters.fixedSupplyTemperature;
    case GroundCollector:
    case Borehole:
      return exchanger.Outlet(r, groundTemperature.Value(day));
    case OutsideAir:
      return exchanger.Outlet(r, step.TOutside);
    case CoolingTower:
      return exchanger.Outlet(r, std::min(step.TOutside, TDewPoint));
  }
  return NoSource;
}
