#include "plugins/presetlib/strahlungsaufteilung.h"

#include <algorithm>
#include <cmath>

#include "plugins/solarbasis/sonnenstand.h"

namespace {

constexpr double NightBelow = -0.05;      // sin α
constexpr double HorizonBelow = 0.08;     // sin α

}  // namespace

double reindlDiffuse(double kt, double sinAltitude, double g) {
  if (kt <= 0.3) return std::max(std::min((1.02 - 0.254 * kt + 0.0123 * sinAltitude) * g, g), 0.0);
  if (kt <= 0.78) return std::max(std::min((1.4 - 1.749 * kt + 0.177 * sinAltitude) * g, 0.97 * g), 0.1 * g);
  return std::max(std::min((0.486 * kt - 0.182 * sinAltitude) * g, g), 0.1 * g);
}

HourlySun sunAndSplit(int32_t hour, double g, const SunSite& site) {
  const int32_t day = (hour - 1) / 24 + 1;
  const int32_t clockHour = (hour - 1) % 24;
  const bool atStart = site.hourStart || site.timeCorrection >= 20.0;
  const double omega = hourAngle(clockHour, atStart, site.timeCorrection, equationOfTime(day));
  const SunPosition sun = sunPosition(site.latitude, solarDeclination(day), omega);

  HourlySun result;
  if (sun.sinAltitude < NightBelow) return result;
  if (sun.sinAltitude < HorizonBelow) {
    result.diffuse = g;
    return result;
  }
  const double g0 = extraterrestrialIrradiance(day) * sun.sinAltitude;
  const double gUsed = std::min(g, g0);
  result.altitude = std::asin(sun.sinAltitude);
  result.azimuth = sun.azimuth;
  result.kt = std::clamp(gUsed / g0, 0.0, 1.0);
  result.diffuse = reindlDiffuse(result.kt, sun.sinAltitude, gUsed);
  result.beam = gUsed - result.diffuse;
  return result;
}
