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
  const double wand = (durchmesser + Wandstaerke) * Wandstaerke * KupferKapazitaet;
  const double inhalt = durchmesser * durchmesser / 4.0 * fluidkapazitaet;
  return laenge * pi * (wand + inhalt);
}

double Rohrverlustkoeffizient(double laenge, double durchmesser, double daemmung, double lambda) {
  if (!(durchmesser > 0.0 && lambda > 0.0 && laenge > 0.0)) return 0.0;
  const double aussen = durchmesser + 2.0 * Wandstaerke;  // outer diameter of the copper pipe [m]
  const double widerstand =
      std::log(2.0 * daemmung / aussen + 1.0) / (2.0 * lambda) + (1.0 / AeussererUebergang) / (aussen + 2.0 * daemmung);
  return widerstand == 0.0 ? 0.0 : pi * laenge / widerstand;
}

double Armaturenverlustkoeffizient(double anzahl, double durchmesser) {
  return anzahl * 7.0 * durchmesser * (5.0 * durchmesser * 1000.0) / 30.0;
}

double SchiebePfropfen(TZellen& z, double cc, double v, double zulauf) {
  const double t1 = z.T1, t2 = z.T2, t3 = z.T3;
  if (v <= cc) {
    z.T3 = (t2 * v + t3 * (cc - v)) / cc;
    z.T2 = (t1 * v + t2 * (cc - v)) / cc;
    z.T1 = (zulauf * v + t1 * (cc - v)) / cc;
    return t3;
  }
  if (v <= 2.0 * cc) {
    z.T3 = (t2 * (2.0 * cc - v) + t1 * (v - cc)) / cc;
    z.T2 = (t1 * (2.0 * cc - v) + zulauf * (v - cc)) / cc;
    z.T1 = zulauf;
    return (t3 * cc + t2 * (v - cc)) / v;
  }
  if (v <= 3.0 * cc) {
    z.T3 = (t1 * (3.0 * cc - v) + zulauf * (v - 2.0 * cc)) / cc;
    z.T2 = z.T1 = zulauf;
    return (t3 * cc + t2 * cc + t1 * (v - 2.0 * cc)) / v;
  }
  z.T1 = z.T2 = z.T3 = zulauf;
  return ((t3 + t2 + t1) * cc + zulauf * (v - 3.0 * cc)) / v;
}

bool Stagnationsueberhoehung(double a, double b, double q, double& x) {
  if (q <= 0.0) {
    x = 0.0;
    return true;
  }
  if (a > 0.0) {
    x = (std::sqrt(b * b + 4.0 * a * q) - b) / (2.0 * a);
    return true;
  }
  if (b == 0.0) return false;
  x = q / b;
  return true;
}
