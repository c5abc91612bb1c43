#include "plugins/solarbasis/strahlprozessor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "plugins/solarbasis/sonnenstand.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double Bodenreflexion = 0.2;      // ground reflectance [-]
constexpr double TagGrenze = 0.08;          // sin α (and cos θ) from which beam counts

// Isotropic sky diffuse and ground reflection on a plane of tilt β:
// Dh (1 + cos β)/2 + ρ Gh (1 − cos β)/2, the diffuse part weighted by the
// share of the sky that is not circumsolar.
double isotropDiffusUndReflex(double diffusAnteil, double dh, double gh, double cosNeigung) {
  return diffusAnteil * dh * (1.0 + cosNeigung) / 2.0 + (1.0 - cosNeigung) * Bodenreflexion * gh / 2.0;
}

// The angle [°] between the plane's normal and the sun direction projected
// onto the plane through the normal and the axis with component `quer`, as
// a table index of 5° steps (halves to the even neighbour). The sun lies in
// front of the plane, so the angle is 0° to 90°; the index is held to the
// table all the same, should rounding put the sun a hair behind it.
size_t tabellenindex(double quer, double normal) {
  if (quer == 0.0) return 0;
  const double winkel = 90.0 - std::atan(normal / std::abs(quer)) * 180.0 / pi;
  return static_cast<size_t>(std::clamp(std::nearbyint(winkel / 5.0), 0.0, 18.0));
}

}  // namespace

SkyCase skyCase(double sinAltitude) {
  if (sinAltitude < -0.05) return SkyCase::night;
  return sinAltitude < TagGrenze ? SkyCase::nearHorizon : SkyCase::day;
}

void TStrahlprozessor::initialisiere(int32_t zeitstempelflag, const TStundenwerte* const* wetter, double breitengrad,
                                     double laengengrad, double zeitkorrektur, double neigung, double azimut) {
  if (wetter == nullptr || *wetter == nullptr) throw std::invalid_argument("Strahlprozessor ohne Wetterdaten");
  Zeitstempelflag = zeitstempelflag;
  Wetter = wetter;
  Breitengrad = breitengrad;
  Laengengrad = laengengrad;
  Zeitkorrektur = zeitkorrektur;
  Neigung = neigung;
  Azimut = azimut;
  const double* block = (*wetter)->data();
  m_global = block + ReiheGlobal * StundenImJahr;
  m_direkt = block + ReiheDirekt * StundenImJahr;
  m_diffus = block + ReiheDiffus * StundenImJahr;

  // A plane of tilt β and azimuth γ at latitude φ lies flat at the latitude
  // φ' with sin φ' = sin φ cos β − cos φ sin β cos γ, where the sun stands
  // as it stands here at the hour angle ω − Δω. |sin φ'| = 1 would make
  // cos φ' vanish in the divisions below, so it is kept just inside.
  const double sinPhi = std::sin(breitengrad), cosPhi = std::cos(breitengrad);
  const double sinBeta = std::sin(neigung), cosBeta = std::cos(neigung);
  double h = sinPhi * cosBeta - cosPhi * sinBeta * std::cos(azimut);
  if (std::abs(h) >= 1.0) h = std::copysign(0.9999, h);
  const double phiStrich = WinkelAusSinus(1.0, h);
  m_sinAequivalent = h;
  m_cosAequivalent = std::cos(phiStrich);
  const double k = sinBeta * std::sin(azimut) / m_cosAequivalent;
  const double j = (cosPhi * cosBeta + sinPhi * sinBeta * std::cos(azimut)) / m_cosAequivalent;
  m_stundenwinkelVersatz = WinkelAusSinus(j, k);
}

void TStrahlprozessor::berechneStunde(int32_t stunde, double& gesamt, double& verschattet, double& absorbiert,
                                      double&, double&) {
  if (stunde < 1 || stunde > StundenImJahr) throw std::out_of_range("Stunde ausserhalb des Jahres");
  SinHoehe = CosHoehe = Sonnenhoehe = Sonnenazimut = CosEinfall = Rb = 0.0;
  GDiffusReflex = GDirekt = GGesamt = 0.0;

  const int32_t tag = (stunde - 1) / 24 + 1;
  const double deklination = solarDeclination(tag);
  const double omega = hourAngle((stunde - 1) % 24, Zeitstempelflag != 0, Zeitkorrektur, equationOfTime(tag));
  const SunPosition sonne = sunPosition(Breitengrad, deklination, omega);
  SinHoehe = sonne.sinAltitude;
  const SkyCase fall = skyCase(SinHoehe);
  if (fall == SkyCase::night) {
    gesamt = verschattet = absorbiert = 0.0;
    return;
  }

  const size_t i = static_cast<size_t>(stunde - 1);
  const double gh = m_global[i], bh = m_direkt[i], dh = m_diffus[i];
  const double cosNeigung = std::cos(Neigung);
  if (fall == SkyCase::nearHorizon) {
    // The sun grazes the horizon: its beam is left out, the sky counts whole.
    GDiffusReflex = isotropDiffusUndReflex(1.0, dh, gh, cosNeigung);
    GGesamt = gesamt = GDiffusReflex;
    return;
  }

  CosHoehe = sonne.cosAltitude;
  Sonnenhoehe = sonne.altitude;
  Sonnenazimut = sonne.azimuth;
  const double extraterrestrisch = extraterrestrialIrradiance(tag) * SinHoehe;

  // Angle of incidence on the plane: the sun's altitude at the equivalent
  // place, cos θ = sin φ' sin δ + cos φ' cos δ cos(ω − Δω).
  double cosTheta = m_sinAequivalent * std::sin(deklination) +
                    m_cosAequivalent * std::cos(deklination) * std::cos(omega - m_stundenwinkelVersatz);
  if (cosTheta < TagGrenze) cosTheta = 0.0;
  CosEinfall = cosTheta;
  Rb = cosTheta / SinHoehe;

  // Anisotropy index Ai = Bh / G0: the share of the diffuse sky that comes
  // from around the sun. Beam data above the extraterrestrial value (bad
  // data, or a sun position off by the hour stamp) would push it past 1 and
  // the isotropic part below zero, so it is kept within [0, 1].
  const double ai = std::clamp(bh / extraterrestrisch, 0.0, 1.0);
  GDiffusReflex = isotropDiffusUndReflex(1.0 - ai, dh, std::min(gh, extraterrestrisch), cosNeigung);
  GDirekt = (bh + ai * dh) * Rb;
  GGesamt = gesamt = GDiffusReflex + GDirekt;
}

void TKollektorStrahlprozessor::initialisiereKollektor(const std::array<double, 12>& diffusfaktoren, double iamDiffus,
                                                       const TStundenreihe* direktfaktoren, double faktor) {
  if (direktfaktoren == nullptr) throw std::invalid_argument("Strahlprozessor ohne Direktfaktoren");
  Diffusfaktoren = diffusfaktoren;
  IamDiffus = iamDiffus;
  Direktfaktoren = direktfaktoren;
  Faktor = faktor;
}

void TKollektorStrahlprozessor::berechneStunde(int32_t stunde, double& gesamt, double& verschattet,
                                               double& absorbiert, double& faktor1, double& faktor2) {
  TStrahlprozessor::berechneStunde(stunde, gesamt, verschattet, absorbiert, faktor1, faktor2);
  if (skyCase(SinHoehe) == SkyCase::night) {
    faktor1 = faktor2 = 0.0;
    return;
  }
  const double fd = Diffusfaktoren[static_cast<size_t>(MonatDerStunde(stunde))];
  const double fb = (*Direktfaktoren)[static_cast<size_t>(stunde - 1)];
  verschattet = fd * GDiffusReflex + fb * GDirekt;
  absorbiert = fd * GDiffusReflex * IamDiffus;
  faktor1 = 1.0;
  faktor2 = 0.0;
  if (GDirekt * fb > 0.0 && CosEinfall > 0.0) {
    direktIam(faktor1, faktor2);
    absorbiert += GDirekt * fb * faktor1 * faktor2;
  }
  absorbiert *= Faktor;
}

double B0AusK50(double k50) {
  const double cos50 = std::cos(50.0 * pi / 180.0);
  return (1.0 - k50) / (1.0 / cos50 - 1.0);
}

void TFlachStrahlprozessor::initialisiere(int32_t zeitstempelflag, const TStundenwerte* const* wetter,
                                          double breitengrad, double laengengrad, double zeitkorrektur, double neigung,
                                          double azimut, const std::array<double, 12>& diffusfaktoren,
                                          double iamDiffus, const TStundenreihe* direktfaktoren, double b0,
                                          double faktor) {
  TStrahlprozessor::initialisiere(zeitstempelflag, wetter, breitengrad, laengengrad, zeitkorrektur, neigung, azimut);
  initialisiereKollektor(diffusfaktoren, iamDiffus, direktfaktoren, faktor);
  B0 = b0;
}

void TFlachStrahlprozessor::direktIam(double& faktor1, double& faktor2) const {
  faktor1 = 1.0;
  faktor2 = std::max(0.0, 1.0 - B0 * (1.0 / CosEinfall - 1.0));
}

void TRoehrenStrahlprozessor::initialisiere(int32_t zeitstempelflag, const TStundenwerte* const* wetter,
                                            double breitengrad, double laengengrad, double zeitkorrektur,
                                            double neigung, double azimut,
                                            const std::array<double, 12>& diffusfaktoren, double iamDiffus,
                                            const TStundenreihe* direktfaktoren,
                                            const std::array<double, 19>& iamQuer,
                                            const std::array<double, 19>& iamLaengs, bool roehrenLaengs,
                                            double faktor) {
  TStrahlprozessor::initialisiere(zeitstempelflag, wetter, breitengrad, laengengrad, zeitkorrektur, neigung, azimut);
  initialisiereKollektor(diffusfaktoren, iamDiffus, direktfaktoren, faktor);
  IamQuer = iamQuer;
  IamLaengs = iamLaengs;
  RoehrenLaengs = roehrenLaengs ? 1 : 0;
}

void TRoehrenStrahlprozessor::direktIam(double& faktor1, double& faktor2) const {
  // The sun direction in the axes of the plane: x along its horizontal
  // edge, y along its slope line, z along its normal.
  const double relAzimut = Sonnenazimut - Azimut;
  const double cosAlpha = std::cos(Sonnenhoehe), sinAlpha = std::sin(Sonnenhoehe);
  const double x = std::sin(relAzimut) * cosAlpha;
  const double y = std::cos(relAzimut) * cosAlpha * std::cos(Neigung) - sinAlpha * std::sin(Neigung);
  const double z = std::cos(relAzimut) * cosAlpha * std::sin(Neigung) + sinAlpha * std::cos(Neigung);
  const size_t ix = tabellenindex(x, z), iy = tabellenindex(y, z);
  // Tubes along the slope see the sideways angle across their axis.
  faktor1 = IamQuer[RoehrenLaengs ? ix : iy] / 100.0;
  faktor2 = IamLaengs[RoehrenLaengs ? iy : ix] / 100.0;
}
