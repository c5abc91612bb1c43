// anlagenbausteine.h: the two building blocks of the building's plant models,
// a yearly cosine for the temperature of the ground and a heat exchanger of
// fixed effectiveness.
#pragma once

#include <cmath>
#include <numbers>

// A quantity that swings as a cosine over the year, lowest at `shift`:
//   mean − amplitude × cos((x − shift) × 2π / period).
class TAdvancedCosinus {
 public:
  void Set(double mean, double amplitude, double shift, double period) {
    this->mean = mean;
    this->amplitude = amplitude;
    this->shift = shift;
    omega = 2.0 * std::numbers::pi / period;
  }
  // The value on day x of the year.
  double Value(double x) const { return mean - amplitude * std::cos((x - shift) * omega); }

 private:
  double mean = 0.0;                              // [°C]
  double amplitude = 0.0;                         // [K]
  double shift = 0.0;                             // day of the lowest value [d]
  double omega = 2.0 * std::numbers::pi / 365.0;  // [1/d]
};

// A heat exchanger that brings a stream the fraction `effectiveness` of the
// way from its inlet temperature to the temperature of the other side.
class THeatExchanger {
 public:
  void SetEffectiveness(double e) { effectiveness = e; }
  // inlet + (other − inlet) × ε [°C].
  double Outlet(double inlet, double other) const { return inlet + (other - inlet) * effectiveness; }

 private:
  double effectiveness = 0.0;  // ε [-]
};
