#include "plugins/solarbasis/horizontdiagramm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/kern/uebersetzung.h"

namespace {

constexpr double Grad = 180.0 / std::numbers::pi;
constexpr double MaxDeklination = 0.4092797095926703;  // 23.45° [rad]
constexpr double Stundenwinkelschritt = 10.0;          // [°]

int ganz(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

int THorizontdiagramm::x(double azimut) const { return ganz((azimut / 360.0 + 0.5) * Breite); }
int THorizontdiagramm::y(double hoehe) const { return ganz((1.0 - hoehe / 90.0) * Hoehe); }
int THorizontdiagramm::azimut(int x) const { return ganz((2.0 * x / Breite - 1.0) * 180.0); }
double THorizontdiagramm::hoehe(int y) const { return (1.0 - static_cast<double>(y) / Hoehe) * 90.0; }

TSonnenbahn Sonnenbahn(double breitengrad, int tag) {
  TSonnenbahn bahn;
  const double phi = std::fabs(breitengrad);
  const double delta = MaxDeklination * std::sin((tag + 284) * 2.0 * std::numbers::pi / 365.0);
  bahn.Mittagshoehe = (std::numbers::pi / 2.0 - phi + delta) * Grad;
  if (bahn.Mittagshoehe <= 0 || std::lround(bahn.Mittagshoehe) >= 90) return bahn;
  const double c = -std::tan(phi) * std::tan(delta);
  if (c >= 1 || c <= -1) {
    bahn.Art = TSonnenbahn::TArt::Waagerecht;
    return bahn;
  }
  bahn.Art = TSonnenbahn::TArt::Bogen;
  bahn.Untergangswinkel = std::acos(c) * Grad;

  const auto punkt = [&](double omegaGrad) {
    const double omega = omegaGrad / Grad;
    const double s = std::cos(phi) * std::cos(delta) * std::cos(omega) + std::sin(phi) * std::sin(delta);
    const double alpha = std::asin(std::clamp(s, -1.0, 1.0));
    const double cosAlpha = std::cos(alpha);
    double psi = 0;
    if (cosAlpha > 0) {
      const double k = (std::sin(phi) * std::cos(delta) * std::cos(omega) - std::cos(phi) * std::sin(delta)) / cosAlpha;
      psi = k >= 1 ? 0.0 : k <= -1 ? std::numbers::pi : std::acos(k);
    }
    return TSonnenpunkt{ganz(psi * Grad), alpha * Grad};
  };
  for (double omega = Stundenwinkelschritt; omega < bahn.Untergangswinkel; omega += Stundenwinkelschritt)
    bahn.Nachmittag.push_back(punkt(omega));
  bahn.Nachmittag.push_back(punkt(bahn.Untergangswinkel));
  return bahn;
}

std::array<const char*, 5> Himmelsrichtungen(bool nordhalbkugel) {
  if (nordhalbkugel) return {N_("Nord"), N_("Ost"), N_("SuEd"), N_("West"), N_("Nord")};
  return {N_("SuEd"), N_("West"), N_("Nord"), N_("Ost"), N_("SuEd")};
}
