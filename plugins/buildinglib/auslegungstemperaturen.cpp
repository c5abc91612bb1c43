#include "plugins/buildinglib/auslegungstemperaturen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>

namespace {

constexpr double MinAuslegungstemperatur = -30.0;  // [°C]
constexpr double AbstandHeizgrenze = 5.0;          // [K]

}  // namespace

double Winterauslegungstemperatur(double normaussentemperatur, double heizgrenze) {
  return std::min(std::max(normaussentemperatur, MinAuslegungstemperatur), heizgrenze - AbstandHeizgrenze);
}

double Sommerauslegungstemperatur(const TStundenwerte& stunden) {
  std::array<double, 365> maxima;
  for (size_t tag = 0; tag < maxima.size(); ++tag) {
    double m = -1000.0;
    for (size_t h = 0; h < 24; ++h) m = std::max(m, stunden[ReiheTemperatur * StundenImJahr + tag * 24 + h]);
    maxima[tag] = m;
  }
  std::nth_element(maxima.begin(), maxima.begin() + 3, maxima.end(), std::greater<>());
  return maxima[3];
}
