#include "plugins/buildinglib/ansatz.h"

#include "plugins/buildinglib/netzzahl.h"

void TEdgeApproach::SetCoefficients(double a0, double a1, double a2) {
  this->a0 = a0;
  this->a1 = a1;
  this->a2 = a2;
}

double TEdgeApproach::Power(int32_t /*dt*/, double T1, double T2) {
  const double dT = T2 - T1;
  return a0 + a1 * dT + a2 * dT * dT;
}

void TEdgeApproach::Commit() {}

std::string TEdgeApproach::Describe() const {
  return "a0:\t" + NetzZahl(a0) + "\ta1:\t" + NetzZahl(a1) + "\ta2:\t" + NetzZahl(a2);
}

void TExternalEdgeApproach::SetExternal(int32_t direction, double a0, double a1, double a2,
                                        double externalTemperature) {
  this->direction = direction;
  SetCoefficients(a0, a1, a2);
  this->externalTemperature = externalTemperature;
}

double TExternalEdgeApproach::Power(int32_t dt, double T1, double /*T2*/) {
  UpdateCoefficients(dt, T1);
  const double P = a0 + a1 * (externalTemperature - T1);
  if ((direction > 0 && P < 0.0) || (direction < 0 && P > 0.0)) return 0.0;
  return P;
}
