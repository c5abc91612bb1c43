#include "plugins/storagelib/gegenstromwt.h"

#include <cmath>

namespace {
constexpr double cpWasser = 4180.0;  // [J/(kg K)]
}  // namespace

// The textbook form is 0/0 at w = 1 and overflows for w > 1 and large N.
// Both branches below are the same function rewritten so that no term
// cancels: with x = -N |1 - w| and q = 1 - exp(x) = -expm1(x) > 0,
//   w < 1:  e = q / (q + (1 - w) exp(x))
//   w > 1:  e = q / (q + (w - 1))        (numerator and denominator divided by -exp(N (w - 1)))
// exp(x) is computed on its own rather than taken as 1 - q: the two differ
// in the last bits, and the tank's pump and refinement thresholds are
// sensitive enough to such bits to move a year's energies by 1e-4.
double GegenstromEffektivitaet(double n, double w) {
  if (w == 1.0) return n / (n + 1.0);
  const double x = -n * std::fabs(1.0 - w);
  const double q = -std::expm1(x);
  if (w < 1.0) return q / (q + (1.0 - w) * std::exp(x));
  return q / (q + (w - 1.0));
}

TGegenstromErgebnis GegenstromWT(double t1, double t2, double m1, double m2, double kA) {
  if (m2 <= 0.0 || m1 <= 0.0) return {t1, t2, 0.0};
  const double r = m1 / m2;
  const double e = GegenstromEffektivitaet(kA / m1 / cpWasser, r);
  TGegenstromErgebnis erg;
  erg.Austritt2 = t2 - r * e * (t2 - t1);
  erg.Waerme = (t2 - erg.Austritt2) * m2 * cpWasser;
  erg.Austritt1 = t1 + erg.Waerme / cpWasser / m1;
  return erg;
}

TZieltemperaturErgebnis WTZieltemperatur(double t1, double t2, double m1, double oben, double unten, double kA,
                                         double ziel) {
  if (m1 <= 1e-9) return {0.0, t1, t2, 0.0};
  // Regula falsi on outlet 1 over flow 2, bracket (fu, au) .. (fo, ao).
  double fu = unten, au = GegenstromWT(t1, t2, m1, unten, kA).Austritt1;
  double fo = oben, ao = GegenstromWT(t1, t2, m1, oben, kA).Austritt1;
  double gefunden = fu;
  for (int tiefe = 0;; ++tiefe) {
    if (tiefe > 100 || au > ziel - 1.0) {
      gefunden = fu;
      break;
    }
    if (ao < ziel + 1.0) {
      gefunden = fo;
      break;
    }
    // au <= ziel - 1 and ao >= ziel + 1, so ao - au >= 2.
    const double f = fu + (ziel - au) * (fo - fu) / (ao - au);
    const double t = GegenstromWT(t1, t2, m1, f, kA).Austritt1;
    if (t >= ziel - 1.0 && t <= ziel + 1.0) {
      gefunden = f;
      break;
    }
    if (t > ziel + 1.0) {
      fo = f;
      ao = t;
    } else {
      fu = f;
      au = t;
    }
  }
  const TGegenstromErgebnis erg = GegenstromWT(t1, t2, m1, gefunden, kA);
  return {gefunden, erg.Austritt1, erg.Austritt2, erg.Waerme};
}
