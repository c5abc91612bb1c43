#include "plugins/buildinglib/ansatz.h"

#include "plugins/buildinglib/netzzahl.h"

double TEdgeApproach::Power(int32_t /*dt*/, double T1, double T2) { return QuadraticPower(T1, T2); }

std::string TEdgeApproach::Describe() const {
  return "a0:\t" + NetzZahl(a0) + "\ta1:\t" + NetzZahl(a1) + "\ta2:\t" + NetzZahl(a2);
}

void TExternalEdgeApproach::SetTerms(const double* source, const double* factor, const double* conductance,
                                     const double* temperature) {
  direction = 0;
  bound = true;
  terms.source = source != nullptr ? source : &Zero;
  terms.factor = factor != nullptr ? factor : &Zero;
  terms.conductance = conductance != nullptr ? conductance : &Zero;
  terms.temperature = temperature != nullptr ? temperature : &Zero;
}
