// raum.h: a box-shaped room of the building: its air node, its six bounding
// surfaces, its air change and gains, its design loads and the update of its
// boundary values before every network step.
//
// The network builder fills the public fields after Init and calls the
// makers; the room group updates the room through its container in every
// step. Nodes and edges belong to the network; profiles, orientation list and
// boundary record to the room group.
#pragma once

#include <array>
#include <cstdint>

#include "plugins/buildinglib/flaechenermittlung.h"
#include "plugins/buildinglib/luftstoffwerte.h"
#include "plugins/buildinglib/wand.h"

class IModelFactory;
class TEdge;
class TEinstrahlungsListe;
class TNode;
class TProfiles;
struct TConditions;

// ρc of the building's air, at 20 °C and 101,325 Pa [J/(m³ K)].
inline constexpr double rhoCAir = AirVolumetricHeatCapacity(101325.0, 20.0);

class TRoom {
public:
  static constexpr int32_t SurfaceCount = 6;

  // Stores the shared objects, which outlive the room, and initialises the
  // six walls.
  void Init(int32_t index, IModelFactory* factory, TProfiles* profiles, TEinstrahlungsListe* orientations,
            TConditions* conditions);
  int32_t Index() const { return index; }

  // Node "R" index with the capacity volume × ρc_air.
  TNode* MakeAirNode();
  // Furniture and fittings: only for c > 0 [J/(m² K) of floor], a node
  // "RoomXCapacity" index of floor area × c and an edge of the same name to
  // the air node with floor area × k [W/(m² K) of floor].
  void MakeExtraCapacity(double k, double c);
  // The room's boundary edges: free air change, night ventilation (when the
  // record defines it), gains, air heating and cooling (when either flag is
  // set; by flow temperature, heating or cooling, when both are) and window
  // losses. Sets the design loads first, which the flow-temperature law is
  // sized with.
  void MakeEdges(bool heatingByPower, bool byFlowTemperature);

  // 1.3 × (walls + air change) at the heating design temperatures [W].
  double DesignHeatingLoad() const;
  // Walls with the sun on the windows + air change at the cooling design
  // temperatures [W].
  double DesignCoolingLoad() const;

  // The share of the transmitted sun on each surface, from the record's
  // weights times the net areas. Raises ERoommodell naming the room when the
  // weights are positive but no surface has an opaque area to take the sun.
  void ComputeRadiationShares();

  // What a step's Update reads alike for every room sharing the conditions,
  // found once for all of them (TRoomComposite::UpdateRooms).
  struct TStepValues {
    double overheatingThreshold = 0.0;  // [°C]
    double shadingThreshold = 0.0;      // with room-dependent shading: shaded above this [°C]
    bool nightVentilation = false;      // the night ventilation may run in this hour
  };
  static TStepValues StepValues(const TConditions& c, double hour);

  // The room's entries of the boundary record for the step at `hour` of the
  // day [h]: air temperature, ventilation and free air conductances, gains,
  // sun on the outer surfaces and through the windows, window conductance.
  void Update(double hour) { Update(StepValues(*conditions, hour)); }
  void Update(const TStepValues& step);

  // Mean of the air and the area-weighted inner surfaces [°C], on the
  // committed temperatures: the room group asks before the network step, so
  // a step repeated for the same minute reports what its first pass did.
  double OperativeTemperature() const;
  bool HasVentilationProfile() const { return ventilationProfile != -1; }
  // The gains of the last update [W].
  double GetGains() const;

  TFlaechenermittlung area;
  double floorArea = 0.0;                // [m²]
  double volume = 0.0;                   // [m³]
  double freeAirChangeRate = -1.0;       // [1/s]; < 0: the record's nFreeAirChange
  double mechanicalAirChangeRate = 0.0;  // [1/s]; < 0: none
  double gainsPower = 0.0;               // nominal internal gains [W]
  // Profile indices: −1 none, TProfiles::OhneProfil the caller's value in the
  // record.
  int32_t freeAirProfile = -1;
  int32_t ventilationProfile = -1;
  int32_t gainsProfile = -1;

  TNode* extraCapacityNode = nullptr;
  TNode* airNode = nullptr;
  TNode* panelHeatingNode = nullptr;  // fixed at the panel heating supply; none without
  TNode* panelCoolingNode = nullptr;  // fixed at the panel cooling supply; none without
  TNode* outerLossesNode = nullptr;   // fixed; the outer layers' edges end there
  TEdge* freeAirEdge = nullptr;
  TEdge* ventilationEdge = nullptr;
  TEdge* airHeatingCoolingEdge = nullptr;
  TEdge* windowLossesEdge = nullptr;
  // With long-wave exchange, the part of the windows' conduction that the
  // room air carries alone [W/K]; below 0 that of all its windows.
  double windowConductanceToAir = -1.0;

  std::array<TWall, SurfaceCount> walls;  // 0 floor, 1 to 4 walls, 5 roof or ceiling
  double heatingDesignLoad = 0.0;         // [W]
  double coolingDesignLoad = 0.0;         // [W]

private:
  // The sun on the room as the orientation list gives it, kept while the
  // list's values stay (an hour of weather): what UpdateSun writes to the
  // record, the transmitted gains for both states of the shading.
  struct TSun {
    uint64_t stand = 0;  // the list's Stand the values are of; 0: none kept
    std::array<double, SurfaceCount> outer{};     // [W]
    std::array<double, SurfaceCount> incident{};  // [W/m²]
    bool windowOfFirstRoom = false;               // transmittedFirstRoom below is to be set
    double transmittedFirstRoom = 0.0;            // [W/m²]
    double gainsShaded = 0.0, gainsUnshaded = 0.0;  // [W]
    double windowConductance = 0.0;                 // [W/K]
  };

  double ProfileValue(int32_t profile) const;
  void UpdateSun(double shadingThreshold);
  void ComputeSun();

  int32_t index = -1;
  IModelFactory* factory = nullptr;
  TProfiles* profiles = nullptr;
  TEinstrahlungsListe* orientations = nullptr;
  TConditions* conditions = nullptr;
  TSun sun;
};
