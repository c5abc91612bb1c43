#include "plugins/buildinglib/luftstoffwerte.h"

#include <cmath>

namespace {

constexpr double Kelvin = 273.15;         // 0 °C [K]
constexpr double RvOverL = 1.85e-4;       // gas constant of vapour over its heat of evaporation [1/K]
constexpr double MolarMassAir = 0.02897;  // [kg/mol]
constexpr double GasConstant = 8.314472;  // [J/(mol K)]

}  // namespace

double DewPoint(double phi, double T) {
  if (phi <= 0.0) return -1000.0;
  return 1.0 / (1.0 / (T + Kelvin) - std::log(phi) * RvOverL) - Kelvin;
}

double AirDensity(double p, double T) { return p * MolarMassAir / ((T + Kelvin) * GasConstant); }
