// rltanlage.h: the air-handling unit of a building.
//
// It conditions the outside air on its way to the rooms, in this order:
// an optional ground heat exchanger, heat recovery from the extract air,
// reheating to a target temperature and a cooling coil fed by the cooling
// source. The unit works on temperatures and one capacity flow of air; it
// stores no heat. The building component fills the step record, calls
// Compute and reads the outputs back from the same record. Powers are heat
// added to the air: positive when heating, negative when cooling. Records
// only in memory.
#pragma once

#include <cstdint>

#include "plugins/buildinglib/anlagenbausteine.h"

// What the unit consists of; set once before the run. Flags are 0 or 1.
struct TRLTParameters {
  uint8_t reheatEnabled = 0;
  uint8_t heatRecoveryPresent = 0;
  double heatRecoveryEffectiveness = 0.0;  // [-]
  uint8_t groundExchangerPresent = 0;
  double groundMeanTemperature = 0.0;         // [°C]
  double groundAmplitude = 0.0;               // [K]
  double groundExchangerEffectiveness = 0.0;  // [-]
  uint8_t coolingCoilPresent = 0;
  double dayOfLowestGroundTemperature = 0.0;  // [d]
  double coolingCoilEffectiveness = 0.0;      // [-]
  double glidingDifference = 0.0;             // gliding set point: outside temperature minus this [K]
  double supplyUndercooling = 0.0;            // cooled supply air below the set point [K]
};

// One step of the unit. Flags are 0 or 1.
struct TRLTStep {
  uint8_t reheatWanted = 0;
  uint8_t coolingMode = 0;              // cools, and recovers no heat
  uint8_t recoveryBlockedWhenWarm = 0;  // no recovery while the air is as warm as the extract air
  double capacityFlow = 0.0;            // of the air [W/K]
  double TOutside = 0.0;                // [°C]
  double TReheatTarget = 0.0;           // [°C]
  double TCoolingSetpoint = 0.0;        // [°C]
  double TCoolingSource = 0.0;          // water of the cooling coil [°C]
  double TExtract = 0.0;                // air taken from the rooms [°C]
  uint8_t glidingSetpoint = 0;          // the set point follows the outside temperature
  // Outputs.
  double TSupply = 0.0;        // air to the rooms [°C]
  double TExhaust = 0.0;       // air leaving the building [°C]
  double reheatPower = 0.0;    // [W]
  double coolingPower = 0.0;   // [W], ≤ 0; last step's value on entry
  double groundPower = 0.0;    // [W]
  double recoveryPower = 0.0;  // [W]
};

class TRLT {
 public:
  // Takes the parameters and sets the ground temperature's yearly course
  // and the three effectivenesses.
  void SetParameters(const TRLTParameters& p);
  // One step on day `day` of the year.
  void Compute(double day, TRLTStep& r) const;

 private:
  // The outside air after the ground heat exchanger [°C].
  double groundExchanger(double day, TRLTStep& r) const;
  // The air after the heat recovery [°C].
  double heatRecovery(double t, TRLTStep& r) const;
  // The air after the reheating [°C].
  double reheat(double t, TRLTStep& r) const;
  // The supply air after the cooling coil.
  void coolingCoil(double t, TRLTStep& r) const;

  TRLTParameters parameters;
  TAdvancedCosinus groundTemperature;  // of the ground around the exchanger [°C]
  THeatExchanger ground, recovery, coil;
};
