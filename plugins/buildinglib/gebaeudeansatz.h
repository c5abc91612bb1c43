// gebaeudeansatz.h: the base of the building's boundary laws.
//
// A boundary law joins a node of the network to the world outside it (outside
// air, supply air, the sun, the heating and cooling systems). It reads the
// room group's boundary record, which it does not own, for its room and,
// for the laws of a wall, its surface; in every evaluation it sets its
// coefficients from that record anew.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/buildinglib/ansatz.h"

struct TConditions;

class TBuildingApproach : public TExternalEdgeApproach {
public:
  // The record lives as long as the room group's network; the builder sets
  // record, room and surface before the first step.
  void SetConditions(TConditions* conditions) { this->conditions = conditions; }
  void SetRoom(int32_t room) { this->room = room; }
  // 0 floor, 1 to 4 walls, 5 roof or ceiling.
  void SetSurface(int32_t surface) { this->surface = surface; }

protected:
  // Where a term of the law's room, of its room's surface or of the whole
  // record lies in the record; nullptr without a record or outside its
  // arrays. The record's arrays are sized before its laws are made.
  const double* RoomValue(const std::vector<double> TConditions::*values) const;
  const double* SurfaceValue(const std::vector<double> TConditions::*values) const;
  const double* RecordValue(const double TConditions::*value) const;

  TConditions* conditions = nullptr;
  int32_t room = -1;
  int32_t surface = -1;
};
