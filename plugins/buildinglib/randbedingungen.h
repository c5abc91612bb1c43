// randbedingungen.h: the boundary conditions of a room group.
//
// The one record through which the room group tells the network what the
// world looks like in a step, and through which the rooms and the boundary
// laws report back. Arrays are indexed by room (0-based); outerRadiation holds
// six surfaces per room (room × 6 + surface: 0 floor, 1 to 4 walls, 5 roof or
// ceiling). Flags are 0 or 1. Only in memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct TConditions {
  double TOutside = 0.0;                     // outside air of the step [°C]
  double TDesignSummer = 0.0;                // outside design temperature for cooling loads [°C]
  double TGround = 0.0;                      // behind ground-contact constructions [°C]
  std::vector<double> roomTemperatures;      // room air at the start of the step [°C]
  double extraCapacityCoefficient = 0.0;     // coupling of the additional room capacity [W/(m² K)]
  double hOutside = 0.0;                     // outside surface coefficient [W/(m² K)]
  double hGround = 0.0;                      // coefficient against the ground [W/(m² K)]
  double hInsideHorizontal = 0.0;            // inside coefficient of floors and ceilings [W/(m² K)]
  double hInsideVertical = 0.0;              // inside coefficient of walls [W/(m² K)]
  // Long-wave exchange of the inner surfaces and window panes [W/(m² K)];
  // 0: none, the inside coefficients are combined ones.
  double hRadiationInside = 0.0;
  double absorption = 0.0;                   // solar absorptance of outer surfaces [-]
  std::vector<double> gains;                 // caller's gains factor at step start, then internal gains [W]
  std::vector<double> windowConductance;     // sum of window U × A × frame factor [W/K]
  uint8_t ventilateOnOverheating = 0;        // raise the free air change when a room overheats
  uint8_t summerNightVentilation = 0;        // summer night ventilation defined (mechanical edges exist)
  uint8_t reportVentilationFlow = 0;         // add the mechanical flows to the reported total
  uint8_t nightVentilationActive = 0;        // night ventilation may run
  double nSummerNight = 0.0;                 // night ventilation air change [1/s]
  double nFreeAirChange = 0.0;               // default free air change [1/s]
  double nManualCooling = 0.0;               // air change when overheating [1/s]
  double doorAirFlow = 0.0;                  // air flow through an open door [m³/s]
  double doorArea = 0.0;                     // door area taken from a connecting wall [m²]
  std::vector<double> freeAirConductance;    // free air change conductance [W/K]
  std::vector<double> ventilationConductance;  // caller's value at step start, then mechanical ventilation [W/K]
  double TSupplyAir = 0.0;                   // supply air of the mechanical ventilation [°C]
  double dayEnd = 0.0;                       // hour from which night ventilation may run [h]
  double dayStart = 0.0;                     // hour until which night ventilation may run [h]
  double fRadiationAir = 0.0;                // share of transmitted sun given directly to the air [-]
  double fRadiationFloor = 0.0;              // weights of the remaining radiation [-]
  double fRadiationWalls = 0.0;
  double fRadiationCeiling = 0.0;
  std::vector<double> solarGains;            // solar radiation transmitted into the room [W]
  std::vector<double> outerRadiation;        // radiation on the opaque outer surfaces [W]
  std::array<double, 6> incidentFirstRoom{}; // incident radiation per surface of room 0 [W/m²]
  double transmittedFirstRoom = 0.0;         // transmitted radiation of room 0's last window [W/m²]
  double GMinShading = 0.0;                  // incident radiation above which shading applies [W/m²]
  uint8_t roomDependingShading = 0;          // shade only above heating set point + hysteresis
  double THeatingSetpoint = 0.0;             // [°C]
  std::vector<double> maxHeatingPower;       // specific heating power × floor area [W]
  uint8_t heatingSeason = 0;                 // heating season of the step
  uint8_t heatingActive = 0;                 // heating period
  double TDesignFlowHeating = 0.0;           // design flow of water heating [°C]
  double TDesignReturnHeating = 0.0;         // design return of water heating [°C]
  double heatingHysteresis = 0.0;            // [K]
  double heatingFlowSum = 0.0;               // heating demand of the step, reset every step
  double TSupplyHeatingAir = 0.0;            // supply available for air heating [°C]
  double TDesignWinter = 0.0;                // outside design temperature for heating [°C]
  double TOutsideCurveMax = 0.0;             // outside temperature of the heating curve's minimum [°C]
  double fHeatingCurveMin = 0.0;             // minimum fraction of the heating power [-]
  uint8_t heatingByFlowTemperature = 0;      // heating defined by a design flow temperature
  uint8_t heatingSupplyGiven = 0;            // heating supply temperature given (panel heating)
  uint8_t panelHeatingActive = 0;            // panel heating of the step
  double TSupplyPanelHeating = 0.0;          // [°C]
  double THeatingCurve = 0.0;                // heating-curve temperature of the step [°C]
  std::vector<double> maxCoolingPower;       // specific cooling power × floor area [W]
  uint8_t coolingEnabled = 0;                // cooling with a set point in the step
  uint8_t coolingByPower = 0;                // cooling by maximum power in the step
  double TCoolingSetpoint = 0.0;             // [°C]
  double DPCoolingPerArea = 0.0;             // cooling power step per floor area [W/m²]
  double TLowerLimitForCooling = 0.0;        // room temperature above which overheating measures start [°C]
  double TDesignFlowCooling = 0.0;           // design flow of water cooling [°C]
  double TDesignReturnCooling = 0.0;         // design return of water cooling [°C]
  double coolingHysteresis = 0.0;            // [K]
  double coolingFlowSum = 0.0;               // cooling demand of the step, reset every step
  double TSupplyCoolingAir = 0.0;            // supply available for air cooling [°C]
  uint8_t coolingByFlowTemperature = 0;
  uint8_t coolingSupplyGiven = 0;            // cooling supply temperature given (panel cooling)
  double TSupplyPanelCooling = 0.0;          // [°C]
  uint8_t panelCoolingLatch = 0;             // copied into a panel that switches on: it runs while set

  // Every field 0, every array empty.
  void Create();
  // Every per-room array to `n` entries and outerRadiation to 6 × n; new
  // entries 0, existing ones kept.
  void SetRoomCount(size_t n);
};
