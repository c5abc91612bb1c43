/*
 * Computes the cold-water year, the two mixing ratios and the pump-hour plan as free functions
 * without state, so each result depends on the arguments alone. Mixing limit B hands back limit A
 * for low set temperatures, so the caller works out A first.
 */
#include "plugins/presetlib/wwrechnung.h"

#include <algorithm>
#include <cmath>

double coldWaterTemperature(int32_t day, double mean, double halfAmplitude) {
  constexpr double ProTag = 0.0172142063;  // 2π/365 [rad/d]
  return mean + halfAmplitude * std::cos((day - 225) * ProTag);
}

std::array<double, 365> coldWaterYear(double mean, double halfAmplitude) {
  std::array<double, 365> jahr{};
  for (size_t i = 0; i < jahr.size(); ++i)
    jahr[i] = coldWaterTemperature(static_cast<int32_t>(i) + 1, mean, halfAmplitude);
  return jahr;
}

double mixingLimitA(double t, double k) {
  const double delta = t - k;
  // Up to 35 K the ratio is constant: t = 38, k = 10 gives drop 4 and 28 / 24 = 7/6. Above that it
  // falls: 48 and 10 give 38 / 33 = 1.15.
  const double drop = delta > 35.0 ? 5.0 : delta / 7.0;
  return k < t - drop ? delta / (t - drop - k) : 1.0;
}

double mixingLimitB(double setTemperature, double t, double k, double limitA) {
  return setTemperature <= 44.0 ? limitA : (t - k) / (40.0 - k);
}

int32_t pulsePlan(std::span<const uint8_t, 365> days, int32_t startsPerDay, int32_t secondsPerStart,
                  std::span<uint8_t, 8760> stunden) {
  static constexpr int32_t Reihenfolge[24] = {5, 11, 17, 6, 12, 18, 7, 13, 19, 8, 14, 20,
                                              9, 15, 21, 10, 16, 22, 23, 0, 1, 2, 3, 4};
  std::fill(stunden.begin(), stunden.end(), uint8_t{0});
  const int64_t n = std::count_if(days.begin(), days.end(), [](uint8_t d) { return d != 0; });
  if (n == 0) return 0;
  const double pumpstunden = std::nearbyint(static_cast<double>(n) * startsPerDay * secondsPerStart / 3600.0);
  // The clamp keeps jeTag at 24 or less, with no remainder at 24, so the index into Reihenfolge
  // stays below 24. 365 days with 3 starts of 600 s give 182.5, rounded to 182: one hour on each
  // of the first 182 days.
  const int64_t h = static_cast<int64_t>(std::clamp(pumpstunden, 0.0, 24.0 * static_cast<double>(n)));
  const int64_t jeTag = h / n;
  int64_t rest = h % n;
  int32_t gesetzt = 0;
  for (size_t tag = 0; tag < days.size(); ++tag) {
    if (days[tag] == 0) continue;
    int64_t stundenDesTages = jeTag;
    if (rest > 0) {
      ++stundenDesTages;
      --rest;
    }
    for (int64_t i = 0; i < stundenDesTages; ++i) stunden[tag * 24 + static_cast<size_t>(Reihenfolge[i])] = 1;
    gesetzt += static_cast<int32_t>(stundenDesTages);
  }
  return gesetzt;
}
