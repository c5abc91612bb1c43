#include "plugins/buildinglib/flaechenermittlung.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Degree = std::numbers::pi / 180.0;

}  // namespace

void TFlaechenermittlung::SetRoofAngle(double degrees) { roofAngle = degrees * Degree; }

double TFlaechenermittlung::RoofAngleDegrees() const { return roofAngle / Degree; }

double TFlaechenermittlung::HighSideHeight() const {
  // The roof rises across the room, away from the reference wall.
  const double side = (referenceWall == 1 || referenceWall == 3) ? width : length;
  return clearHeight + side * std::sin(roofAngle);
}

double TFlaechenermittlung::Volume() const { return length * width * (clearHeight + HighSideHeight()) / 2.0; }
