// The minimum distance between collector rows. Expected values by hand from
// the law of sines: d = b sin(180° - (beta - alpha) - (gamma + alpha)) /
// sin(gamma + alpha), d1 = d - b cos(beta - alpha).
#include "plugins/collectorlib/dach/mindestabstand.h"

#include <gtest/gtest.h>

namespace {

TEST(Mindestabstand, ComputesDistanceAndGap) {
  struct Fall {
    const char* name;
    double beta, alpha, gamma, b;
    bool vorgegeben;
    double dVorher;  // d before the calculation
    double d, d1;    // [m]
  };
  const Fall faelle[] = {
      {"flat roof", 45, 0, 16.5, 1.28, false, 0, 3.9607, 3.0556},
      {"roof pitch 10 degrees", 45, 10, 16.5, 1.28, false, 0, 2.5210, 1.4725},
      {"sun on the horizon", 45, 0, 0, 1.28, false, 5, 0, 0},
      {"noon sun below the horizon", 45, 0, -1, 1.28, false, 5, 0, 0},
      {"sun below the pitched surface", 45, 10, -15, 1.28, false, 5, 0, 0},
      // A given distance stays; the gap follows from it.
      {"given distance", 45, 0, 16.5, 1.28, true, 5, 5, 5 - 0.9051},
      {"given distance with the sun down", 45, 0, -1, 1.28, true, 5, 5, 0},
      // A given distance shorter than the collector's footprint gives 0.
      {"given distance below the footprint", 45, 0, 16.5, 1.28, true, 0.5, 0, -0.9051},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TMindestabstandObj abstand(nullptr);
    abstand.InitDaten();
    abstand.SetzeVorgaben();
    abstand.Daten.Beta = f.beta;
    abstand.Daten.Alpha = f.alpha;
    abstand.Daten.Gamma = f.gamma;
    abstand.Daten.b = f.b;
    abstand.Daten.d = f.dVorher;
    abstand.WertVorgeben = f.vorgegeben;
    abstand.Berechne();
    EXPECT_NEAR(abstand.Daten.d, f.d, 5e-5);
    EXPECT_NEAR(abstand.Daten.d1, f.d1, 5e-5);
  }
}

}  // namespace
