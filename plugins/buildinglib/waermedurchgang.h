// waermedurchgang.h: the thermal transmittance of a construction, summed
// from its surface coefficients and layers as series resistances.
#pragma once

class THeatTransmission {
public:
  // A surface with the heat-transfer coefficient h [W/(m² K)]: R += 1/h.
  void AddSurface(double h) { R += 1.0 / h; }
  // A layer of thickness d [m] and conductivity lambda [W/(m K)]: R += d/λ;
  // returns the layer's conductance per area λ/d [W/(m² K)].
  double AddLayer(double d, double lambda) {
    R += d / lambda;
    return lambda / d;
  }
  // 1 / R [W/(m² K)].
  double U() const { return 1.0 / R; }

  double R = 0.0;  // accumulated resistance [m² K/W]
};
