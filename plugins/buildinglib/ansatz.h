// ansatz.h: the heat-flow laws of the network's edges.
//
// TEdgeApproach is the quadratic law between the two nodes of an edge;
// TExternalEdgeApproach is the base of every law that draws heat from the
// boundary conditions of the step instead of a second node. The sign is the
// flow into the edge's first node [W].
#pragma once

#include <cstdint>
#include <string>

class TEdgeApproach {
public:
  virtual ~TEdgeApproach() = default;

  void SetCoefficients(double a0, double a1, double a2) {
    this->a0 = a0;
    this->a1 = a1;
    this->a2 = a2;
  }
  // P = a0 + a1·(T2 − T1) + a2·(T2 − T1)² [W] for the step of `dt` [s] with the
  // committed node temperatures T1, T2 [°C]. A law that holds state writes
  // the step's value as pending here, so the step may be evaluated again.
  virtual double Power(int32_t dt, double T1, double T2);
  // The quadratic law itself, which Power of this class evaluates; an edge
  // whose law is of exactly this class calls it directly.
  double QuadraticPower(double T1, double T2) const {
    const double dT = T2 - T1;
    return a0 + a1 * dT + a2 * dT * dT;
  }
  // The same of a law whose a0 and a2 are 0, a conductance a1 alone (the
  // usual edge), which the network evaluates without the law.
  static double ConductancePower(double a1, double T1, double T2) { return a1 * (T2 - T1); }
  double A0() const { return a0; }
  double A2() const { return a2; }
  // True for a law whose Commit adopts state of its own; the network commits
  // only those. The quadratic law holds none.
  virtual bool HoldsState() const { return false; }
  // Adopts the pending state of the last evaluation.
  virtual void Commit() {}
  // "a0:", "a1:" and "a2:" with their values, for the listing.
  std::string Describe() const;
  // The conductance of the last evaluation [W/K].
  double A1() const { return a1; }
  // The largest conductance the law can have in any step [W/K], towards the
  // node temperatures: a law that switches a conductance on or off, or that
  // puts a temperature-dependent flow into a0, gives its largest here. The
  // quadratic law's a1 is fixed.
  virtual double LargestConductance() const { return a1; }

protected:
  double a0 = 0.0;  // [W]
  double a1 = 0.0;  // [W/K]
  double a2 = 0.0;  // [W/K²]
};

class TExternalEdgeApproach : public TEdgeApproach {
public:
  // direction: 0 both ways, > 0 only flows into the node, < 0 only out of it.
  void SetExternal(int32_t direction, double a0, double a1, double a2, double externalTemperature) {
    this->direction = direction;
    SetCoefficients(a0, a1, a2);
    this->externalTemperature = externalTemperature;
  }
  // Refreshes the coefficients from the boundary conditions, then
  // P = a0 + a1·(externalTemperature − T1) [W]; a flow against the allowed
  // direction is 0. An edge whose law is a boundary law calls it directly.
  double ExternalPower(int32_t dt, double T1) {
    UpdateCoefficients(dt, T1);
    const double P = a0 + a1 * (externalTemperature - T1);
    if ((direction > 0 && P < 0.0) || (direction < 0 && P > 0.0)) return 0.0;
    return P;
  }
  // ExternalPower; T2 is unused.
  double Power(int32_t dt, double T1, double /*T2*/) final { return ExternalPower(dt, T1); }

  // A law whose flow is linear in the node temperature, both ways, names
  // here the values its terms are read from (SetTerms) and returns true:
  // a0 = source × factor, a1 = conductance and the external temperature.
  // The values must stay where they are while the law is evaluated; an edge
  // binds its law when it takes it. Other laws return false and set their
  // coefficients in UpdateCoefficients.
  virtual bool BindTerms() { return false; }
  // Sets a0, a1 and externalTemperature of the step from the boundary
  // conditions and the node temperature T1 [°C]; a2 stays 0. By default
  // from the terms, bound anew.
  virtual void UpdateCoefficients(int32_t /*dt*/, double /*T1*/) {
    BindTerms();
    ReadTerms();
  }
  // Where a law with bound terms reads them; a term not bound reads Zero.
  static constexpr double Zero = 0.0;
  struct TTerms {
    const double* source = &Zero;
    const double* factor = &Zero;
    const double* conductance = &Zero;
    const double* temperature = &Zero;
  };
  const TTerms& Terms() const { return terms; }
  // The flow of bound terms at the node temperature T1 [W], which the
  // network evaluates without the law.
  static double TermPower(const TTerms& t, double T1) { return *t.source * *t.factor + *t.conductance * (*t.temperature - T1); }
  // The same of terms without a conductance.
  static double SourcePower(const TTerms& t) { return *t.source * *t.factor; }
  // The flow of a law with bound terms [W], without a virtual call; its
  // coefficients are then those of the evaluation.
  double TermPower(double T1) {
    ReadTerms();
    return a0 + a1 * (externalTemperature - T1);
  }
  // The coefficients of a law with bound terms from their present values,
  // which are those of the step's evaluation until the boundary values
  // change: the network evaluates the terms without setting them.
  void ReadTerms() {
    a0 = *terms.source * *terms.factor;
    a1 = *terms.conductance;
    externalTemperature = *terms.temperature;
  }
  // The conductance of the last evaluation, or for bound terms their
  // present one [W/K].
  double LargestConductance() const override { return Conductance(); }

protected:
  // nullptr reads 0; the flow goes both ways.
  void SetTerms(const double* source, const double* factor, const double* conductance, const double* temperature);
  double Conductance() const { return bound ? *terms.conductance : a1; }

  double externalTemperature = 0.0;  // [°C]
  int32_t direction = 0;

private:
  TTerms terms;
  bool bound = false;  // SetTerms was called
};
