#include "plugins/buildinglib/luftstoffwerte.h"

#include <cmath>

namespace {

constexpr double RvOverL = 1.85e-4;  // gas constant of vapour over its heat of evaporation [1/K]

}  // namespace

double DewPoint(double phi, double T) {
  if (phi <= 0.0) return -1000.0;
  return 1.0 / (1.0 / (T + luftstoff::Kelvin) - std::log(phi) * RvOverL) - luftstoff::Kelvin;
}
