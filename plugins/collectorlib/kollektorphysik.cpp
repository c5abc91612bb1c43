/*
 * Evaluates closed formulas for heat capacity, heat loss and stagnation excess without keeping
 * state between calls; Fluidkapazitaet supplies the kind of value that Rohrkapazitaet expects for
 * the pipe's content.
 */
#include "plugins/collectorlib/kollektorphysik.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double Wandstaerke = 0.0015;          // copper wall [m]
constexpr double KupferKapazitaet = 3439205.0;  // volumetric heat capacity of copper [J/(m³ K)]
constexpr double AeussererUebergang = 8.3;      // outer film of an insulated pipe [W/(m² K)]

}  // namespace

double Fluidkapazitaet(double glykolanteil) { return glykolanteil * 3078000.0 + (1.0 - glykolanteil) * 4180000.0; }

double Rohrkapazitaet(double laenge, double durchmesser, double fluidkapazitaet) {
  // Times π this is the exact ring area of the wall, since ((d + 2s)² − d²)/4 = (d + s) s for
  // inner diameter d and wall s.
  const double wand = (durchmesser + Wandstaerke) * Wandstaerke * KupferKapazitaet;
  const double inhalt = durchmesser * durchmesser / 4.0 * fluidkapazitaet;
  return laenge * pi * (wand + inhalt);
}

double Rohrverlustkoeffizient(double laenge, double durchmesser, double daemmung, double lambda) {
  // The negated form also sends NaN inputs to 0.
  if (!(durchmesser > 0.0 && lambda > 0.0 && laenge > 0.0)) return 0.0;
  const double aussen = durchmesser + 2.0 * Wandstaerke;  // outer diameter of the copper pipe [m]
  const double widerstand =
      std::log(2.0 * daemmung / aussen + 1.0) / (2.0 * lambda) + (1.0 / AeussererUebergang) / (aussen + 2.0 * daemmung);
  return widerstand == 0.0 ? 0.0 : pi * laenge / widerstand;
}

double Armaturenverlustkoeffizient(double anzahl, double durchmesser) {
  return anzahl * 7.0 * durchmesser * (5.0 * durchmesser * 1000.0) / 30.0;
}

bool Stagnationsueberhoehung(double a, double b, double q, double& x) {
  if (q <= 0.0) {
    x = 0.0;
    return true;
  }
  if (a > 0.0) {
    // The positive root: a = 1, b = 2, q = 3 gives (√16 − 2)/2 = 1. With a = 0 it would divide by
    // zero, hence the linear case below.
    x = (std::sqrt(b * b + 4.0 * a * q) - b) / (2.0 * a);
    return true;
  }
  if (b == 0.0) return false;
  x = q / b;
  return true;
}
