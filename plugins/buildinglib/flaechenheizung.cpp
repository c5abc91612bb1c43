#include "plugins/buildinglib/flaechenheizung.h"

#include "plugins/buildinglib/randbedingungen.h"

namespace {
// The capacity flow of a panel per W/K of its conductance [-].
constexpr double PanelFlowFactor = 1.2;
}  // namespace

void TPanelHeating::UpdateCoefficients(int32_t, double T1) {
  TConditions& c = *conditions;
  pendingOn = false;
  double a1 = 0.0;  // [W/K]
  if (c.panelHeatingActive) {
    const double h = c.heatingHysteresis;
    const double running = on ? 1.0 : 0.0;
    const bool wanted = T1 < c.THeatingCurve + h / 2.0 + h / 2.0 * running &&
                        c.roomTemperatures[room] < c.THeatingSetpoint - 0.5 + h * running;
    if (wanted) {
      pendingOn = true;
      if (on) {
        a1 = conductance;
        c.heatingFlowSum += PanelFlowFactor * conductance;
      }
    }
  }
  SetExternal(+1, 0.0, a1, 0.0, c.TSupplyPanelHeating);
}

void TPanelCooling::UpdateCoefficients(int32_t, double T1) {
  TConditions& c = *conditions;
  pendingOn = on;
  pendingLatch = latch;
  if (c.coolingEnabled) {
    const bool roomWarm = c.roomTemperatures[room] > c.TCoolingSetpoint;
    if (!on && T1 > c.TSupplyPanelCooling + 2.0 && (roomWarm || latch)) {
      pendingOn = true;
      pendingLatch = c.panelCoolingLatch != 0;
    }
    if (on && (T1 < c.TSupplyPanelCooling + 1.0 || (!roomWarm && !latch))) pendingOn = false;
  } else {
    pendingOn = false;
    pendingLatch = false;
  }
  double a1 = 0.0;  // [W/K]
  if (pendingOn) {
    a1 = conductance;
    c.coolingFlowSum += PanelFlowFactor * conductance;
  }
  SetExternal(-1, 0.0, a1, 0.0, c.TSupplyPanelCooling);
}

void TPanelCooling::Commit() {
  on = pendingOn;
  latch = pendingLatch;
}
