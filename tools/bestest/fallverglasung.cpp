#include "tools/bestest/fallverglasung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

// Every 10° from 0 to 90°.
using TTabelle = std::array<double, 10>;
constexpr TTabelle Waerme = {1.0000, 0.9993, 0.9967, 0.9908, 0.9777, 0.9477, 0.8744, 0.6956, 0.3541, 0.0};
constexpr TTabelle Direkt = {0.9178, 0.9166, 0.9127, 0.9045, 0.8887, 0.8559, 0.7814, 0.6066, 0.2813, 0.0};

// Linear in the angle of incidence between the table's angles.
double zwischen(const TTabelle& t, double cosEinfall) {
  const double grad = std::acos(std::clamp(cosEinfall, 0.0, 1.0)) * 180.0 / std::numbers::pi;
  const size_t i = std::min<size_t>(static_cast<size_t>(grad / 10.0), t.size() - 2);
  return t[i] + (t[i + 1] - t[i]) * (grad / 10.0 - static_cast<double>(i));
}

}  // namespace

const TWinkelabhaengigkeit FallverglasungWaerme = {[](double c) { return zwischen(Waerme, c); }, 0.8885};
const TWinkelabhaengigkeit FallverglasungDirekt = {[](double c) { return zwischen(Direkt, c); }, 0.8011};
