// kaeltequelle.h: the cooling source of a building's water cooling.
//
// The source cools the water that returns from the rooms: a chiller to a
// fixed temperature, the ground through a collector field or a borehole,
// outside air, or a wet cooling tower, which cools towards the outside air's
// dew point. It is sized by its water flow and limited by its maximum power;
// the supply never falls below the minimum supply temperature. A source that
// cannot cool its water by 0.2 K reports 100 °C. Records only in memory.
#pragma once

#include <cstdint>

#include "plugins/buildinglib/anlagenbausteine.h"

struct TKMParameters {
  // 1 chiller with a fixed supply temperature, 2 ground collector field,
  // 3 borehole, 4 outside air, 5 wet cooling tower; any other: no source.
  uint8_t kind = 0;
  double effectiveness = 0.0;                 // of the exchanger with the ground or the air [-]
  double maxPower = 0.0;                      // [W]
  double groundMeanTemperature = 0.0;         // [°C]
  double groundAmplitude = 0.0;               // [K]
  double minSupplyTemperature = 0.0;          // [°C]
  double dayOfLowestGroundTemperature = 0.0;  // [d]
  double fixedSupplyTemperature = 0.0;        // of the chiller [°C]
};

struct TKMStep {
  double TOutside = 0.0;     // [°C]
  double coolingLoad = 0.0;  // heat the water took up in the rooms [W]
  double TSupply = 0.0;      // last step's supply on entry, this step's on return [°C]
  double TReturn = 0.0;      // out: feeds the cooling coil of the air-handling unit [°C]
};

class TKM {
 public:
  enum Kind : uint8_t { Chiller = 1, GroundCollector = 2, Borehole = 3, OutsideAir = 4, CoolingTower = 5 };

  void SetParameters(const TKMParameters& p);
  // The water flow [l/h], after SetParameters. A source without flow, or
  // one whose maximum power cannot cool its water by 0.2 K, is unavailable
  // until the next call.
  void SetFlow(double flow);
  // One step on day `day` of the year at hour `hour` of the day.
  void Compute(double day, int32_t hour, TKMStep& r);

 private:
  // The temperature [°C] the source cools the returning water r to; 100 °C
  // for an unknown kind.
  double cooled(double day, double r, const TKMStep& step) const;

  TKMParameters parameters;
  TAdvancedCosinus groundTemperature;  // [°C]
  THeatExchanger exchanger;
  double lastSupply = 0.0;    // what the source supplied in its last step [°C]
  double TDewPoint = 18.0;    // of the outside air at 5 o'clock [°C]
  double returnOffset = 0.0;  // supply minus the chiller's water [K]
  double capacityFlow = 0.0;  // of the water [W/K]
  bool unavailable = true;    // set until SetFlow gives a usable flow
};
