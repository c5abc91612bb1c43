// kollektorphysik.h: the physics of a collector array and its pipes, as free
// functions that the collector model uses and the tests check by hand.
//
// The array is modelled as a capacitive plug flow of three equal cells (cell
// 1 at the inlet, cell 3 at the outlet) that together hold the heat capacity
// of the collectors and of the loop's pipes with their fluid. Pipes are
// copper with a 1.5 mm wall; an insulated pipe loses heat through its
// insulation and an outer film of 8.3 W/(m² K).
#pragma once

// The cell temperatures of the array [°C].
struct TZellen {
  double T1 = 0, T2 = 0, T3 = 0;
  double Summe() const { return T1 + T2 + T3; }
};

// Volumetric heat capacity of water with a share of glycol [J/(m³ K)]:
// glykolanteil × 3,078,000 + (1 − glykolanteil) × 4,180,000.
double Fluidkapazitaet(double glykolanteil);

// Heat capacity of a pipe of length L [m] and inner diameter d [m] with its
// copper wall and its fluid content [J/K]:
//   L π ((d + 0.0015) × 0.0015 × 3,439,205 + d²/4 × c)
// with c the fluid's volumetric heat capacity [J/(m³ K)].
double Rohrkapazitaet(double laenge, double durchmesser, double fluidkapazitaet);

// Heat-loss coefficient of an insulated pipe [W/K]: π L / R with the thermal
// resistance per metre of the insulation and the outer film,
//   R = ln(2s / (d + 0.003) + 1) / (2λ) + (1/8.3) / (d + 0.003 + 2s),
// s the insulation thickness [m] and λ its conductivity [W/(m K)]. 0 unless
// d, λ and L are positive.
double Rohrverlustkoeffizient(double laenge, double durchmesser, double daemmung, double lambda);

// Heat-loss coefficient of uninsulated fittings on a pipe of diameter d [m]
// [W/K]: each adds 7 d × 5000 d / 30.
double Armaturenverlustkoeffizient(double anzahl, double durchmesser);

// Moves the capacity V [J/K] of fluid at `zulauf` [°C] into the cells, each
// of capacity Cc [J/K], as a plug: the fluid pushes the cells towards the
// outlet, and what leaves the last cell is returned as its mixed temperature
// [°C]. V ≤ Cc shifts within the neighbours; V > 3 Cc flushes all three
// cells, which then hold the inflow. Cc and V must be positive.
// Inline: the collector's step moves its cells with it.
inline double SchiebePfropfen(TZellen& z, double cc, double v, double zulauf) {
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

// The excess x [K] above the outdoor temperature at which an array loses all
// it absorbs: a x² + b x = q with a = n A a2 [W/K²], b = n A a1 + UA of the
// outdoor pipes [W/K] and q the absorbed power [W]; 0 when nothing is
// absorbed. False (x untouched) when q > 0 and a and b are both 0: no loss
// would ever balance the gain.
bool Stagnationsueberhoehung(double a, double b, double q, double& x);
