// flaechenheizung.h: heating and cooling through water pipes in a layer of a
// wall, floor or ceiling. The law joins the layer next to the pipes to the
// supply temperature of the step; heating only ever adds heat to the
// construction, cooling only ever takes it away. Both hold per-step state:
// an evaluation leaves it pending and Commit adopts it when the next step
// begins.
#pragma once

#include <cstdint>

#include "plugins/buildinglib/gebaeudeansatz.h"

// Runs while the layer is below the heating curve and the room below its set
// point, each with a hysteresis once it runs. A panel that is wanted delivers
// from the following step on.
class TPanelHeating : public TBuildingApproach {
public:
  // Active area × specific heat output / 10 [W/K].
  void SetConductance(double conductance) { this->conductance = conductance; }
  // Adds 1.2 × the conductance to heatingFlowSum while it delivers.
  void UpdateCoefficients(int32_t dt, double T1) override;
  void Commit() override { on = pendingOn; }
  // The conductance while it delivers.
  double LargestConductance() const override { return conductance; }

private:
  double conductance = 0.0;  // [W/K]
  bool on = false, pendingOn = false;
};

// Switches on when the room is above its cooling set point and the layer at
// least 2 K above the supply, and off when the layer comes within 1 K of the
// supply or the room is no longer above its set point. With the record's
// latch set when it switched on, the room's temperature no longer stops it.
class TPanelCooling : public TBuildingApproach {
public:
  void SetConductance(double conductance) { this->conductance = conductance; }
  // Adds 1.2 × the conductance to coolingFlowSum while it runs.
  void UpdateCoefficients(int32_t dt, double T1) override;
  void Commit() override;
  // The conductance while it runs.
  double LargestConductance() const override { return conductance; }

private:
  double conductance = 0.0;  // [W/K]
  bool on = false, pendingOn = false;
  bool latch = false, pendingLatch = false;
};
