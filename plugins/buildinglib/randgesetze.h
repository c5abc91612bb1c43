// randgesetze.h: the boundary laws without state of their own: air change
// and ventilation, internal gains, windows, the sun on inner surfaces and the
// outermost layer of a wall. Each takes the step's values of its room from
// the boundary record; the flow is into the edge's first node [W].
#pragma once

#include <cstdint>

#include "plugins/buildinglib/gebaeudeansatz.h"

// An air change of the room air, whose conductance follows its profile and
// switches to an air change rate of the record when the room overheats.
class TAirChangeApproach : public TBuildingApproach {
public:
  // The room's air capacity [J/K] and the largest conductance its profile
  // can give [W/K]; a room on its owner's factor gives 0 here, and its
  // conductance counts as the record gives it.
  void SetLargest(double airCapacity, double scheduled) {
    this->airCapacity = airCapacity;
    this->scheduled = scheduled;
  }

protected:
  // The largest of the record's conductance, the profile's and, when `switchable`,
  // the air change rate `n` [1/s] of the record on the room air.
  double Largest(bool switchable, double n) const;

private:
  double airCapacity = 0.0;  // [J/K]
  double scheduled = 0.0;    // [W/K]
};

// Outside air entering the room air: freeAirConductance × (TOutside − T).
class TFreeAirChange : public TAirChangeApproach {
public:
  bool BindTerms() override;
  // The occupants open up to nManualCooling when the room overheats.
  double LargestConductance() const override;
};

// Mechanical supply air: ventilationConductance × (TSupplyAir − T).
class TVentilation : public TAirChangeApproach {
public:
  bool BindTerms() override;
  // The summer night ventilation runs at nSummerNight.
  double LargestConductance() const override;
};

// The room's internal gains [W], whatever the air temperature.
class TYieldApproach : public TBuildingApproach {
public:
  bool BindTerms() override;
};

// Conduction through the room's windows to the outside air, and the share of
// the transmitted sun that warms the air at once (fRadiationAir).
class TWindowLosses : public TBuildingApproach {
public:
  bool BindTerms() override;
};

// The transmitted sun that one inner surface absorbs, into its first layer.
class TWallRadiation : public TBuildingApproach {
public:
  // (1 − fRadiationAir) × the surface's share of the radiation [-].
  void SetFactor(double factor) { this->factor = factor; }
  bool BindTerms() override;

private:
  double factor = 0.0;  // [-]
};

// The outermost layer of a wall against outside air or the ground: the
// conduction from the layer's centre through the outside surface, and the
// part of the sun absorbed outside that reaches the centre.
class TOuterLayer : public TBuildingApproach {
public:
  // Conductance from the centre of a layer of thickness d [m] and
  // conductivity lambda [W/(m K)] through the surface coefficient h
  // [W/(m² K)] of an area [m²]: A / (1/h + (d/2)/lambda) [W/K].
  static double LayerConductance(double area, double d, double lambda, double h);
  // The share of the radiation absorbed at the surface (absorptance a) that
  // reaches the layer's centre rather than going back out through h:
  // a / (1 + h × d / (2 lambda)) [-].
  static double LayerRadiationFactor(double a, double d, double lambda, double h);

  // True: against outside air (TOutside), false: against the ground (TGround).
  void SetOutside(bool outside) { this->outside = outside; }
  void SetConductance(double conductance) { this->conductance = conductance; }
  void SetRadiationFactor(double radiationFactor) { this->radiationFactor = radiationFactor; }
  bool BindTerms() override;

private:
  bool outside = true;
  double conductance = 0.0;      // [W/K]
  double radiationFactor = 0.0;  // [-]
};
