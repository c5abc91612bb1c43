#include "plugins/buildinglib/ansatz.h"

#include "plugins/buildinglib/netzzahl.h"

double TEdgeApproach::Power(int32_t /*dt*/, double T1, double T2) { return QuadraticPower(T1, T2); }

std::string TEdgeApproach::Describe() const {
  return "a0:\t" + NetzZahl(a0) + "\ta1:\t" + NetzZahl(a1) + "\ta2:\t" + NetzZahl(a2);
}

double TExternalEdgeApproach::Power(int32_t dt, double T1, double /*T2*/) {
  UpdateCoefficients(dt, T1);
  const double P = a0 + a1 * (externalTemperature - T1);
  if ((direction > 0 && P < 0.0) || (direction < 0 && P > 0.0)) return 0.0;
  return P;
}
