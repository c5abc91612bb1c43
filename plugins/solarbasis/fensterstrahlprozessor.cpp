#include "plugins/solarbasis/fensterstrahlprozessor.h"

#include <cmath>
#include <numbers>

namespace {

// The angle modifier of the glazing at cos θ.
double winkelfaktor(double cosTheta, double exponent) { return 1.0 - std::pow(1.0 - cosTheta, exponent); }

}  // namespace

void THeizkreisStrahlprozessor::InitWindow(int32_t zeitstempelflag, const TStundenwerte* const* wetter,
                                            double breitengrad, double laengengrad, double zeitkorrektur,
                                            double neigung, double azimut, double transmission, double exponent) {
  initialisiere(zeitstempelflag, wetter, breitengrad, laengengrad, zeitkorrektur, neigung, azimut);
  m_tau0 = 0.9 * transmission;
  m_exponent = exponent;
  m_tauBeam = 0;
  m_tauDiffuse = winkelfaktor(std::sin(40.0 * std::numbers::pi / 180.0), exponent) * m_tau0;
}

void THeizkreisStrahlprozessor::ComputeHour(int32_t stunde, double& einfallend, double& durchgelassen) {
  double v = 0, a = 0, f1 = 0, f2 = 0;
  berechneStunde(stunde, einfallend, v, a, f1, f2);
  if (skyCase(SinHoehe) == SkyCase::night) {
    einfallend = durchgelassen = 0;
    m_tauBeam = 0;
    return;
  }
  m_tauBeam = CosEinfall != 0 ? winkelfaktor(CosEinfall, m_exponent) * m_tau0 : 0.0;
  durchgelassen = GDirekt * m_tauBeam + GDiffusReflex * m_tauDiffuse;
}
