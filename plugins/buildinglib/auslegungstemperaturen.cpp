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

namespace {

// The fourth of the days' extreme hourly outside temperatures in the order
// `vor` (each day's extreme from `anfang` on).
template <typename Vor>
double viertesTagesextrem(const TStundenwerte& stunden, double anfang, Vor vor) {
  std::array<double, 365> extreme;
  for (size_t tag = 0; tag < extreme.size(); ++tag) {
    double e = anfang;
    for (size_t h = 0; h < 24; ++h) {
      const double t = stunden[ReiheTemperatur * StundenImJahr + tag * 24 + h];
      if (vor(t, e)) e = t;
    }
    extreme[tag] = e;
  }
  std::nth_element(extreme.begin(), extreme.begin() + 3, extreme.end(), vor);
  return extreme[3];
}

}  // namespace

double Sommerauslegungstemperatur(const TStundenwerte& stunden) {
  return viertesTagesextrem(stunden, -1000.0, std::greater<>());
}

double Normauslegungstemperatur(const TStundenwerte& stunden) {
  return viertesTagesextrem(stunden, 1000.0, std::less<>());
}
