// flaechenermittlung.h: floor area and air volume of a box-shaped room,
// flat or under a single-pitch roof.
//
// The pitched roof rises from the reference wall (the low side) across the
// room; the side it rises along is the width for reference walls 1 and 3 and
// the length for walls 2 and 4. The derived values are computed on every
// query, so the setters may come in any order.
#pragma once

#include <cstdint>

class TFlaechenermittlung {
public:
  void SetLength(double length) { this->length = length; }              // [m]
  void SetWidth(double width) { this->width = width; }                  // [m]
  void SetClearHeight(double height) { clearHeight = height; }          // [m], at the low side
  void SetRoofAngle(double degrees);                                    // [°]
  // 1 … 4: the wall at the low side of a single-pitch roof; −1: flat roof.
  void SetReferenceWall(int32_t wall) { referenceWall = wall; }

  double Length() const { return length; }
  double Width() const { return width; }
  double ClearHeight() const { return clearHeight; }
  int32_t ReferenceWall() const { return referenceWall; }
  double RoofAngleDegrees() const;

  // length × width [m²].
  double FloorArea() const { return length * width; }
  // Height at the high side: h + side × sin α, h for a flat roof [m].
  double HighSideHeight() const;
  // length × width × (h + H) / 2 [m³].
  double Volume() const;

private:
  int32_t referenceWall = -1;
  double roofAngle = 0.0;    // [rad]
  double length = 0.0;       // [m]
  double width = 0.0;        // [m]
  double clearHeight = 0.0;  // [m]
};
