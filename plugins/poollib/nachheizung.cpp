#include "plugins/poollib/nachheizung.h"

namespace {
constexpr double cpWasser = 4180.0;            // [J/(kg K)]
constexpr double Aufheizzeit = 12.0 * 3600.0;  // [s]
}  // namespace

double auslegungsleistungNachheizung(double tStart, double tZiel, double masse) {
  return (tZiel - tStart) * masse * cpWasser / Aufheizzeit;
}
