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

  void SetCoefficients(double a0, double a1, double a2);
  // P = a0 + a1·(T2 − T1) + a2·(T2 − T1)² [W] for the step of `dt` [s] with the
  // committed node temperatures T1, T2 [°C]. A law that holds state writes
  // the step's value as pending here, so the step may be evaluated again.
  virtual double Power(int32_t dt, double T1, double T2);
  // Adopts the pending state of the last evaluation; the quadratic law holds
  // none.
  virtual void Commit();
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
  void SetExternal(int32_t direction, double a0, double a1, double a2, double externalTemperature);
  // Refreshes the coefficients from the boundary conditions, then
  // P = a0 + a1·(externalTemperature − T1) [W], T2 unused; a flow against the
  // allowed direction is 0.
  double Power(int32_t dt, double T1, double T2) override;
  // Each law sets a0, a1 and externalTemperature of the step here from the
  // boundary conditions and the node temperature T1 [°C]; a2 stays 0.
  virtual void UpdateCoefficients(int32_t dt, double T1) = 0;

protected:
  double externalTemperature = 0.0;  // [°C]
  int32_t direction = 0;
};
