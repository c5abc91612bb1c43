#include "plugins/buildinglib/luftheizung.h"

#include <algorithm>

#include "foundation/kern/uebersetzung.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/randbedingungen.h"

namespace {

// The valves take half an hour from closed to fully open.
constexpr double ValveTravelTime = 1800.0;  // [s]

// A design temperature difference `higher − lower` [K] that a conductance or
// capacity flow is divided by: equal temperatures would give an infinite
// power, so the run does not start. `room` counts from 0, the message from 1.
double designDifference(int32_t room, const char* higherName, double higher, const char* lowerName,
                        double lower) {
  if (higher - lower > 0.0) return higher - lower;
  throw EInitialization("Raum %d: Die %s (%g °C) muss hoEher sein als die %s (%g °C).",
                        {room + 1, Uebersetze(higherName), higher, Uebersetze(lowerName), lower});
}

}  // namespace

double TAirNodeHeatingAndCoolingP::HeatingCurveFactor(double TOutside, double TDesign, double curveMax,
                                                     double fMin) {
  if (TOutside <= TDesign) return 1.0;
  if (TOutside > curveMax) return fMin;
  return 1.0 - (TOutside - TDesign) / (curveMax - TDesign) * (1.0 - fMin);  // curveMax > TDesign here
}

void TAirNodeHeatingAndCoolingP::UpdateCoefficients(int32_t, double T1) {
  TConditions& c = *conditions;
  pendingHeatingStage = heatingStage;
  pendingCoolingStage = coolingStage;
  double power = 0.0;  // [W]

  // Once on, the heating holds until the air is the hysteresis above the set point.
  const double heatingLimit = c.THeatingSetpoint + (heatingStage > 0 ? c.heatingHysteresis : 0.0);
  if (c.heatingActive && T1 < heatingLimit) {
    if (heatingStage >= 1) {
      const double e = HeatingCurveFactor(c.TOutside, c.TDesignWinter, c.TOutsideCurveMax, c.fHeatingCurveMin);
      power = c.maxHeatingPower[room] * e * heatingStage / HeatingStages;
    }
    if (heatingStage < HeatingStages) pendingHeatingStage = heatingStage + 1;
  } else {
    pendingHeatingStage = 0;
  }

  // Once on, the cooling holds until the air is 1 K below the set point.
  const double coolingLimit = c.TCoolingSetpoint - (coolingStage != 0 ? 1.0 : 0.0);
  if (c.coolingByPower && T1 > coolingLimit) {
    if (coolingStage > 0) power = -std::min(coolingStage * coolingStep, c.maxCoolingPower[room]);
    if (coolingStage < CoolingStages) pendingCoolingStage = coolingStage + 1;
  }
  // Off, the pending stage keeps the committed one, which the next commit
  // restores. The committed stage itself stays untouched, so that every
  // evaluation of a step starts from the same state.
  SetExternal(0, power, 0.0, 0.0, 0.0);
}

void TAirNodeHeatingAndCoolingP::Commit() {
  heatingStage = pendingHeatingStage;
  coolingStage = pendingCoolingStage;
}

void TAirNodeHeatingAndCoolingT::Setup(double coolingLoad, double heatingLoad) {
  const TConditions& c = *conditions;
  if (c.heatingByFlowTemperature) {
    kH = heatingLoad / designDifference(room, N_("Vorlauftemperatur der Heizung"), c.TDesignFlowHeating,
                                        N_("Heizsolltemperatur"), c.THeatingSetpoint);
    fH = heatingLoad / designDifference(room, N_("Vorlauftemperatur der Heizung"), c.TDesignFlowHeating,
                                        N_("RuEcklauftemperatur der Heizung"), c.TDesignReturnHeating);
    heatingValve.Init(ValveTravelTime, 1.0, 0.0);
    heatingValve.SetPosition(0.0);
    heatingValve.SetBand(c.heatingHysteresis, c.THeatingSetpoint);
  }
  if (c.coolingByFlowTemperature) {
    kC = coolingLoad / designDifference(room, N_("KuEhlsolltemperatur"), c.TCoolingSetpoint,
                                        N_("Vorlauftemperatur der KuEhlung"), c.TDesignFlowCooling);
    fC = coolingLoad / designDifference(room, N_("RuEcklauftemperatur der KuEhlung"), c.TDesignReturnCooling,
                                        N_("Vorlauftemperatur der KuEhlung"), c.TDesignFlowCooling);
    coolingValve.Init(ValveTravelTime, 0.0, -1.0);
    coolingValve.SetPosition(-1.0);
    coolingValve.SetBand(c.coolingHysteresis, c.TCoolingSetpoint);
  }
}

void TAirNodeHeatingAndCoolingT::UpdateCoefficients(int32_t dt, double T1) {
  TConditions& c = *conditions;
  double heat = 0.0;  // [W]
  if (c.heatingByFlowTemperature) {
    if (c.heatingActive && c.TSupplyHeatingAir > T1) {
      heatingValve.SetBand(c.heatingHysteresis, c.THeatingSetpoint);  // the set point may change by the hour
      const double p = heatingValve.Step(dt, T1);
      heat = p * kH * (c.TSupplyHeatingAir - T1);
      c.heatingFlowSum += p * fH;
    } else {
      heatingValve.Hold();  // closed in this step; it keeps its position for the next
    }
  }
  double cool = 0.0;  // [W]
  if (c.coolingByFlowTemperature) {
    if (c.coolingEnabled && T1 > c.TSupplyCoolingAir) {
      const double f = -coolingValve.Step(dt, T1);
      cool = f * kC * (c.TSupplyCoolingAir - T1);
      c.coolingFlowSum += f * fC;
    } else {
      coolingValve.Hold();
    }
  }
  SetExternal(0, heat + cool, 0.0, 0.0, 0.0);
}

void TAirNodeHeatingAndCoolingT::Commit() {
  heatingValve.Commit();
  coolingValve.Commit();
}
