#include "plugins/buildinglib/randbedingungen.h"

void TConditions::Create() { *this = TConditions(); }

void TConditions::SetRoomCount(size_t n) {
  for (std::vector<double>* feld : {&roomTemperatures, &gains, &windowConductance, &freeAirConductance,
                                    &ventilationConductance, &solarGains, &maxHeatingPower, &maxCoolingPower}) {
    feld->resize(n, 0.0);
  }
  outerRadiation.resize(6 * n, 0.0);
}
