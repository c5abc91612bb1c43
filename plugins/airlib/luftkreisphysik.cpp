#include "plugins/airlib/luftkreisphysik.h"

#include <cmath>
#include <numbers>

#include "plugins/airlib/feuchteluft.h"

using namespace FeuchteLuft;

namespace {

constexpr double Verdampfungswaerme = 2.257e6;  // of water [J/kg]
constexpr double Genauigkeit = 0.05;            // of the saturation temperature [K]

}  // namespace

TKanalaustritt DurchstroemeKanal(const TLuftkanal& kanal, double tEin, double tUmgebung, double m, double x) {
  const double leitwert = std::numbers::pi * kanal.Durchmesser * kanal.Laenge * kanal.Lambda;  // × t [W/K]
  if (!(m > 0) || leitwert == 0) return {tEin, 0.0};
  const double t = tUmgebung + (tEin - tUmgebung) * std::exp(-leitwert / (kanal.Daemmdicke * m * CpFeuchteLuft(tEin, x)));
  return {t, m * (EnthalpieFeuchteLuft(tEin, x) - EnthalpieFeuchteLuft(t, x))};
}

double Trocknungspotenzial(double m, double x, double p, double T) {
  if (m <= 0 || x >= 1) return 0.0;
  const double h0 = EnthalpieFeuchteLuft(T, x);
  const double trocken = m / (1 + x);  // dry-air flow [kg/s]
  const double dampf = m - trocken;    // vapour flow [kg/s]
  double unten = 0.0, oben = T, w = 0.0;
  while (oben - unten > Genauigkeit) {
    const double tm = (unten + oben) / 2;
    const double gesaettigt = MischungsverhaeltnisAusRelFeuchte(tm, p, 1.0);
    if (std::isnan(gesaettigt)) {
      oben = tm;
      continue;
    }
    w = m * (h0 - EnthalpieFeuchteLuft(tm, x)) / Verdampfungswaerme;
    if ((w + dampf) / trocken >= gesaettigt)
      unten = tm;
    else
      oben = tm;
  }
  return w;
}
