// pcmkurve.h: the enthalpy curve of a phase-change material.
//
// The specific enthalpy of the material is stored as piecewise-linear
// segments between temperature points from -50 °C to 100 °C; the curve
// answers by how much the temperature of the material moves when a specific
// energy is added or taken away. Across segment borders the answer is exact:
// a packet that melts a whole plateau carries the temperature through every
// segment on its way, as a temperature-dependent specific heat would.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TPCM {
public:
  // The change returned when the energy would cross more than this many
  // segments: a value that no real step produces [K].
  static constexpr double Ueberlauf = 1000.0;

  // Appends the point `T` [°C] that ends a segment of specific heat `c`
  // [J/(kg K)]. The first call starts the curve at -50 °C. The caller adds
  // the points in rising temperature.
  void AddPoint(double c, double T);
  // Moves the last point to 100 °C and keeps the specific heat of its
  // segment. A curve of fewer than two points stays as it is.
  void Close();
  // Temperature change [K] that the specific energy `q` [J/kg] causes at
  // `T` [°C]. Outside the curve (at or below its first point, above its
  // last) the temperature does not move: 0. Energy left over past either end
  // changes the temperature at the specific heat of the end segment.
  // Ueberlauf when more than 100 segment borders would be crossed.
  double TemperatureChange(double q, double T) const;
  // The least specific heat of the curve's segments [J/(kg K)]; 0 for a
  // curve of fewer than two points.
  double SmallestSpecificHeat() const;

  // Number of points, the start at -50 °C included; 0 for a new curve.
  int32_t Count() const { return static_cast<int32_t>(m_temperatures.size()); }

private:
  // The specific heat of the segment that ends at the last point, kept.
  void keepLastSpecificHeat();

  std::vector<double> m_temperatures;  // points [°C], rising
  std::vector<double> m_enthalpies;    // energy of the segment ending at each point [J/kg]; 0 for the first
  std::vector<double> m_specificHeats; // of the segment ending at each point [J/(kg K)]; 0 for the first
};

// The curves of the materials by their identifier, in the order they were
// first asked for. Owns the curves; their addresses stay valid while it lives.
class TPCMList {
public:
  // The curve stored under `identifier` (compared exactly), or a new empty
  // one stored under it.
  TPCM& GetOrCreate(std::string_view identifier);

private:
  std::vector<std::pair<std::string, std::unique_ptr<TPCM>>> m_kurven;
};
