#include "plugins/buildinglib/raumcontainer.h"

void TRoomComposite::SetContext(IModelFactory* factory, TConditions* conditions, TProfiles* profiles,
                                TEinstrahlungsListe* orientations) {
  this->factory = factory;
  this->conditions = conditions;
  this->profiles = profiles;
  this->orientations = orientations;
}

void TRoomComposite::CreateRooms(int32_t n) {
  rooms.clear();
  for (int32_t i = 0; i < n; ++i) {
    rooms.push_back(std::make_unique<TRoom>());
    rooms.back()->Init(i, factory, profiles, orientations, conditions);
  }
}

void TRoomComposite::UpdateRooms(double hour) {
  if (rooms.empty()) return;
  const TRoom::TStepValues step = TRoom::StepValues(*conditions, hour);
  for (const std::unique_ptr<TRoom>& room : rooms) room->Update(step);
}
