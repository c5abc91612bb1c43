// raumcontainer.h: the rooms of a room group, owned for one run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/buildinglib/raum.h"

class TRoomComposite {
public:
  // The shared objects every room is initialised with; they outlive the
  // container.
  void SetContext(IModelFactory* factory, TConditions* conditions, TProfiles* profiles,
                  TEinstrahlungsListe* orientations);
  // Replaces the rooms by `n` new ones, initialised with their index.
  void CreateRooms(int32_t n);
  int32_t Count() const { return static_cast<int32_t>(rooms.size()); }
  TRoom& Room(int32_t i) { return *rooms[static_cast<size_t>(i)]; }
  const TRoom& Room(int32_t i) const { return *rooms[static_cast<size_t>(i)]; }
  // Every room's Update for `hour` of the day [h], in index order.
  void UpdateRooms(double hour);

  // The ventilation and panel cooling flows the builder adds up, reported to
  // the room group's caller.
  double totalFlow = 0.0;

private:
  std::vector<std::unique_ptr<TRoom>> rooms;
  IModelFactory* factory = nullptr;
  TConditions* conditions = nullptr;
  TProfiles* profiles = nullptr;
  TEinstrahlungsListe* orientations = nullptr;
};
