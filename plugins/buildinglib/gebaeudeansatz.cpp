#include "plugins/buildinglib/gebaeudeansatz.h"

#include "plugins/buildinglib/randbedingungen.h"

namespace {

const double* Element(const std::vector<double>& values, int64_t index) {
  return index >= 0 && static_cast<size_t>(index) < values.size() ? &values[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

const double* TBuildingApproach::RoomValue(const std::vector<double> TConditions::*values) const {
  return conditions != nullptr ? Element(conditions->*values, room) : nullptr;
}

const double* TBuildingApproach::SurfaceValue(const std::vector<double> TConditions::*values) const {
  if (conditions == nullptr || room < 0 || surface < 0) return nullptr;
  return Element(conditions->*values, int64_t{room} * 6 + surface);
}

const double* TBuildingApproach::RecordValue(const double TConditions::*value) const {
  return conditions != nullptr ? &(conditions->*value) : nullptr;
}
