#include "plugins/buildinglib/raum.h"

#include <memory>
#include <string>
#include <utility>

#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/kante.h"
#include "plugins/buildinglib/knoten.h"
#include "plugins/buildinglib/luftheizung.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/randgesetze.h"
#include "plugins/buildinglib/simulation.h"

namespace {

// The design heating load carries a margin for heating up after a setback.
constexpr double HeatingLoadMargin = 1.3;

}  // namespace

void TRoom::Init(int32_t index, IModelFactory* factory, TProfiles* profiles, TEinstrahlungsListe* orientations,
                 TConditions* conditions) {
  this->index = index;
  this->factory = factory;
  this->profiles = profiles;
  this->orientations = orientations;
  this->conditions = conditions;
  for (int32_t s = 0; s < SurfaceCount; ++s) walls[static_cast<size_t>(s)].Init(index, s, conditions, factory);
}

TNode* TRoom::MakeAirNode() {
  airNode = factory->NewNode();
  airNode->SetName("R" + std::to_string(index));
  airNode->SetConstantCapacity(volume * rhoCAir);
  return airNode;
}

void TRoom::MakeExtraCapacity(double k, double c) {
  if (c <= 0.0) return;
  const std::string name = "RoomXCapacity" + std::to_string(index);
  extraCapacityNode = factory->NewNode();
  extraCapacityNode->SetName(name);
  extraCapacityNode->SetConstantCapacity(floorArea * c);
  MakeConductanceEdge(*factory, name, extraCapacityNode, airNode, floorArea * k);
}

namespace {

// An edge on the room air with a boundary law of room `room`.
TEdge* airEdge(IModelFactory& factory, TNode* airNode, int32_t room, const char* name,
               std::unique_ptr<TBuildingApproach> law, TConditions* conditions) {
  law->SetConditions(conditions);
  law->SetRoom(room);
  TEdge* edge = factory.NewEdge();
  edge->SetName("R" + std::to_string(room) + name);
  edge->AddNode(airNode);
  edge->SetApproach(std::move(law));
  return edge;
}

}  // namespace

void TRoom::MakeEdges(bool heatingByPower, bool byFlowTemperature) {
  const TConditions& c = *conditions;
  // The largest conductances the profiles give, as Update sets them.
  const double airCapacity = volume * rhoCAir;  // [J/K]
  const auto largest = [&](int32_t profile) { return profile < 0 ? 0.0 : profiles->Largest(profile); };
  const double f = freeAirChangeRate;
  auto freeAir = std::make_unique<TFreeAirChange>();
  freeAir->SetLargest(airCapacity, f < 0.0 ? c.nFreeAirChange * airCapacity
                                           : airCapacity * f *
                                                 (freeAirProfile == TProfiles::OhneProfil ? 1.0 : largest(freeAirProfile)));
  freeAirEdge = airEdge(*factory, airNode, index, "AirChange", std::move(freeAir), conditions);
  if (c.summerNightVentilation != 0) {
    const double m = mechanicalAirChangeRate;
    auto ventilation = std::make_unique<TVentilation>();
    ventilation->SetLargest(airCapacity, m < 0.0 ? 0.0 : largest(ventilationProfile) * m * airCapacity);
    ventilationEdge = airEdge(*factory, airNode, index, "Ventilation", std::move(ventilation), conditions);
  }
  airEdge(*factory, airNode, index, "Yields", std::make_unique<TYieldApproach>(), conditions);

  heatingDesignLoad = DesignHeatingLoad();
  coolingDesignLoad = DesignCoolingLoad();

  // One edge carries the air heating and cooling; with both flags the
  // flow-temperature law is the one it gets.
  if (byFlowTemperature) {
    auto law = std::make_unique<TAirNodeHeatingAndCoolingT>();
    law->SetConditions(conditions);
    law->SetRoom(index);  // named in Setup's errors
    law->Setup(coolingDesignLoad, heatingDesignLoad);
    airHeatingCoolingEdge = airEdge(*factory, airNode, index, "AirNodeHeatingAndCooling", std::move(law), conditions);
  } else if (heatingByPower) {
    auto law = std::make_unique<TAirNodeHeatingAndCoolingP>();
    law->SetCoolingStep(floorArea * c.DPCoolingPerArea);
    airHeatingCoolingEdge = airEdge(*factory, airNode, index, "AirNodeHeatingAndCooling", std::move(law), conditions);
  }

  windowLossesEdge = airEdge(*factory, airNode, index, "Windowlosses", std::make_unique<TWindowLosses>(), conditions);
}

double TRoom::DesignHeatingLoad() const {
  const TConditions& c = *conditions;
  const double D = volume * rhoCAir * (c.THeatingSetpoint - c.TDesignWinter);  // [W s]
  double surfaces = 0.0;  // [W]
  for (const TWall& wall : walls) surfaces += wall.HeatingLoad();
  const double freeRate = freeAirChangeRate >= 0.0 ? freeAirChangeRate : c.nFreeAirChange;
  const double mechanicalRate = mechanicalAirChangeRate > 0.0 ? mechanicalAirChangeRate : 0.0;
  return HeatingLoadMargin * (surfaces + D * freeRate + D * mechanicalRate);
}

double TRoom::DesignCoolingLoad() const {
  const TConditions& c = *conditions;
  const double D = volume * rhoCAir * (c.TDesignSummer - c.TCoolingSetpoint);  // [W s]
  double surfaces = 0.0;  // [W]
  for (const TWall& wall : walls) surfaces += wall.CoolingLoad();
  const double freeRate = freeAirChangeRate > 0.0 ? freeAirChangeRate : 0.0;
  const double mechanicalRate = mechanicalAirChangeRate > 0.0 ? mechanicalAirChangeRate : 0.0;
  return surfaces + D * freeRate + D * mechanicalRate;
}

void TRoom::ComputeRadiationShares() {
  const TConditions& c = *conditions;
  std::array<double, SurfaceCount> weighted{};
  double F = 0.0;
  for (int32_t s = 0; s < SurfaceCount; ++s) {
    const double w = s == 0 ? c.fRadiationFloor : (s == SurfaceCount - 1 ? c.fRadiationCeiling : c.fRadiationWalls);
    weighted[static_cast<size_t>(s)] = w * walls[static_cast<size_t>(s)].netArea;
    F += weighted[static_cast<size_t>(s)];
  }
  if (F <= 0.0) {
    // Without weights nothing is shared out; with weights but no opaque area
    // the sun through the windows would have nowhere to go.
    if (c.fRadiationFloor > 0.0 || c.fRadiationWalls > 0.0 || c.fRadiationCeiling > 0.0)
      throw ERoommodell("Raum %d: Keine BegrenzungsflaEche mit Strahlungsgewicht hat eine opake FlaEche, die die durch die Fenster "
                        "einfallende Sonne aufnimmt.",
                        {index + 1});
    F = 1.0;
  }
  for (size_t s = 0; s < walls.size(); ++s) walls[s].radiationShare = weighted[s] / F;
}

double TRoom::ProfileValue(int32_t profile) const { return profile < 0 ? 0.0 : profiles->Value(profile); }

TRoom::TStepValues TRoom::StepValues(const TConditions& c, double hour) {
  TStepValues v;
  v.overheatingThreshold =
      c.heatingSeason != 0 ? c.THeatingSetpoint + c.heatingHysteresis + 2.0 : c.TLowerLimitForCooling;
  v.shadingThreshold = c.THeatingSetpoint + c.heatingHysteresis;
  const bool night = hour < c.dayStart || hour >= c.dayEnd;
  v.nightVentilation = c.nightVentilationActive != 0 && night;
  return v;
}

void TRoom::Update(const TStepValues& step) {
  TConditions& c = *conditions;
  const size_t r = static_cast<size_t>(index);
  const double T = airNode->GetTemperature(false);
  const double airCapacity = volume * rhoCAir;  // [J/K]
  c.roomTemperatures[r] = T;
  const bool overheated = T > step.overheatingThreshold;

  // Mechanical ventilation, and at night the summer night ventilation.
  double& ventilation = c.ventilationConductance[r];
  const double m = mechanicalAirChangeRate;
  if (m < 0.0)
    ventilation = 0.0;
  else if (ventilationProfile == TProfiles::OhneProfil)
    ventilation *= airCapacity;
  else
    ventilation = ProfileValue(ventilationProfile) * m * airCapacity;
  if (step.nightVentilation && c.TSupplyAir < T && overheated) ventilation = c.nSummerNight * airCapacity;

  // Free air change, opened up by the occupants when the room overheats.
  const double f = freeAirChangeRate;
  double& freeAir = c.freeAirConductance[r];
  if (f >= 0.0)
    freeAir = airCapacity * f * (freeAirProfile == TProfiles::OhneProfil ? 1.0 : ProfileValue(freeAirProfile));
  else
    freeAir = c.nFreeAirChange * airCapacity;
  if (c.ventilateOnOverheating != 0 && overheated && T > c.TOutside) freeAir = c.nManualCooling * airCapacity;

  double& gains = c.gains[r];
  gains = (gainsProfile == TProfiles::OhneProfil ? gains : ProfileValue(gainsProfile)) * gainsPower;

  UpdateSun(step.shadingThreshold);
}

void TRoom::UpdateSun(double shadingThreshold) {
  TConditions& c = *conditions;
  const size_t r = static_cast<size_t>(index);
  // Program mode 1 hands over a measured transmitted radiation, encoded as
  // −(value + 1), in place of the sun of the weather, in every step.
  // Only the room writes its sun into the record, and the record is made
  // anew with the rooms for every run: kept values are there already.
  if (c.transmittedFirstRoom < 0.0 || sun.stand == 0 || sun.stand != orientations->Stand()) {
    ComputeSun();
    for (size_t s = 0; s < walls.size(); ++s) {
      c.outerRadiation[r * SurfaceCount + s] = sun.outer[s];
      if (r == 0 && walls[s].orientationIndex >= 0) c.incidentFirstRoom[s] = sun.incident[s];
    }
    if (r == 0 && sun.windowOfFirstRoom) c.transmittedFirstRoom = sun.transmittedFirstRoom;
  }
  const bool shadingAllowed = c.roomDependingShading == 0 || shadingThreshold < c.roomTemperatures[r];
  c.solarGains[r] = shadingAllowed ? sun.gainsShaded : sun.gainsUnshaded;
  c.windowConductance[r] = sun.windowConductance;
}

void TRoom::ComputeSun() {
  const TConditions& c = *conditions;
  const size_t r = static_cast<size_t>(index);
  TSun neu;
  neu.transmittedFirstRoom = c.transmittedFirstRoom;
  const bool measuredHere = c.transmittedFirstRoom < 0.0;
  for (size_t s = 0; s < walls.size(); ++s) {
    const TWall& wall = walls[s];
    if (wall.orientationIndex < 0) continue;
    neu.windowConductance += wall.windowConductance;

    double incident = 0.0, transmitted = 0.0;  // [W/m²]
    orientations->GetValues(wall.orientationIndex, incident, transmitted);
    const bool measured = neu.transmittedFirstRoom < 0.0;
    if (measured) {
      incident = 0.0;
      transmitted = -neu.transmittedFirstRoom - 1.0;
    }
    transmitted *= wall.windowTransmission;
    if (r == 0) {
      neu.incident[s] = incident;
      if (wall.windowArea > 0.0 && !measured) {
        neu.transmittedFirstRoom = transmitted;
        neu.windowOfFirstRoom = true;
      }
    }

    if (incident > 0.0) neu.outer[s] = incident * wall.netArea;
    if (transmitted > 0.0) {
      const double shading = incident > c.GMinShading ? wall.shadingFactor : 1.0;
      neu.gainsShaded += transmitted * wall.windowArea * shading;
      neu.gainsUnshaded += transmitted * wall.windowArea;
    }
  }
  if (windowConductanceToAir >= 0.0) neu.windowConductance = windowConductanceToAir;
  // A measured radiation changes with every step and is not kept, nor is
  // the sun of a room without an orientation list (which has none).
  neu.stand = measuredHere || orientations == nullptr ? 0 : orientations->Stand();
  sun = neu;
}

double TRoom::OperativeTemperature() const {
  double surfaceArea = 0.0, weighted = 0.0;  // [m²], [m² K]
  for (const TWall& wall : walls) {
    if (wall.innerNode == nullptr) continue;
    surfaceArea += wall.netArea;
    weighted += wall.netArea * wall.innerNode->GetTemperature(false);
  }
  const double air = airNode->GetTemperature(false);
  if (surfaceArea <= 0.0) return air;
  return (air + weighted / surfaceArea) / 2.0;
}

double TRoom::GetGains() const { return conditions->gains[static_cast<size_t>(index)]; }
