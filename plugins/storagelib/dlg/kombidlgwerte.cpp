#include "plugins/storagelib/dlg/kombidlgwerte.h"

#include <cmath>

namespace {

double gerundet(double wert, int dezimalen) {
  const double f = std::pow(10.0, dezimalen);
  return std::nearbyint(wert * f) / f;
}

}  // namespace

std::optional<TKombiSpezifisch> KombiSpezifischeWerte(double V, double n, double A, double C) {
  TKombiSpezifisch s;
  if (A != 0 && C != 0) {
    // Half of the volume is put down to each basis.
    s.proqm = 0.5 * V / A;
    s.proz = (1 - 0.5) * V / C;
  } else if (A != 0) {
    s.proqm = gerundet(V / A, 3);
  } else if (C != 0) {
    s.proz = gerundet(V / C, 2);
  } else {
    return std::nullopt;
  }
  return TKombiSpezifisch{n * s.proqm, n * s.proz};
}

TKAPaar KombiKAAbgleich(bool festGewaehlt, TKAPaar ka, double V) {
  if (V == 0) return ka;
  if (festGewaehlt)
    ka.spez = ka.fest / V / 1000;
  else
    ka.fest = V * ka.spez * 1000;
  return ka;
}

double InnentankOberGrenze(double z12, double z23) { return z23 <= z12 + 0.2 ? z12 + 0.2 : z23; }
double InnentankUnterGrenze(double z12, double z23) { return z23 - 0.1 <= z12 ? z23 - 0.1 : z12; }

double MittlererAnteil(double unten, double oben) { return 1 - oben - unten; }
