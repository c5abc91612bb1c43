/*
 * Evaluates the collector efficiency curve, solves it for its zero and lists it as text lines, all
 * from one parameter record.
 */
#include "plugins/collectorlib/dlg/wirkungsgradkurve.h"

#include <cmath>

#include "foundation/kern/zahlenformat.h"

double Wirkungsgrad(const TKurvenparameter& p, double deltaT) {
  return 100.0 * (p.Eta0 - p.a1 * deltaT / p.G - p.a2 * deltaT * deltaT / p.G);
}

std::optional<double> Nulldurchgang(const TKurvenparameter& p) {
  if (p.G <= 0) return std::nullopt;
  // Root of a2 ΔT² + a1 ΔT − Eta0 G = 0. With a1 = 1, a2 = 0.01, Eta0 = 0.75 and G = 800 this is
  // (5 − 1) / 0.02 = 200 K.
  if (p.a2 != 0) return (std::sqrt(p.a1 * p.a1 + 4 * p.a2 * p.Eta0 * p.G) - p.a1) / (2 * p.a2);
  if (p.a1 != 0) return p.Eta0 * p.G / p.a1;
  return std::nullopt;
}

std::vector<std::string> KurvenExport(const TKurvenparameter& p) {
  const char d = Zahlenformat().Dezimaltrenner;
  std::vector<std::string> zeilen;
  // The heading line plus 301 points, as both 0 and 300 are included.
  zeilen.reserve(KurveBisDeltaT + 2);
  zeilen.push_back("a1= " + ZahlAllgemein(p.a1, d) + "  a2=" + ZahlAllgemein(p.a2, d) +
                   " a0=" + ZahlAllgemein(p.Eta0, d) + " g=" + ZahlAllgemein(p.G, d));
  for (int t = 0; t <= KurveBisDeltaT; ++t)
    zeilen.push_back(std::to_string(t) + ";" + ZahlAllgemein(Wirkungsgrad(p, t), d));
  return zeilen;
}
