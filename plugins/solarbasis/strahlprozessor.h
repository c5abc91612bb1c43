// strahlprozessor.h: irradiance on a tilted plane, hour by hour for a year.
//
// TStrahlprozessor turns the hourly global, beam and diffuse irradiance on
// the horizontal of the weather block into the irradiance on a plane of any
// tilt and azimuth: the sun position of the hour, the beam on the plane, the
// isotropic diffuse part and the ground reflection (reflectance 0.2), with
// the circumsolar part of the diffuse sky following the beam. This is the
// anisotropic sky model of Hay and Davies (Duffie & Beckman, Solar
// Engineering of Thermal Processes, ch. 2).
//
// TFlachStrahlprozessor and TRoehrenStrahlprozessor add what a collector
// needs: the shading of the plane (monthly diffuse and hourly beam factors)
// and the incidence-angle factor of a flat-plate or of an evacuated-tube
// collector, giving the irradiance the absorber takes up.
//
// A collector makes one processor for its run preparation, evaluates hours
// 1 to 8760 in turn and frees it. The processor holds references to the
// weather block and the beam factors; their owners keep them alive meanwhile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "plugins/basis/wetterdaten.h"
#include "plugins/solarbasis/stundenreihe.h"

// The three cases of the model by the sine of the sun's altitude: night
// below −0.05 (nothing reaches the plane), the sun grazing the horizon below
// 0.08 (sky diffuse and ground reflection only, no beam), day from 0.08 on.
enum class SkyCase { night, nearHorizon, day };
SkyCase skyCase(double sinAltitude);

class TStrahlprozessor {
public:
  virtual ~TStrahlprozessor() = default;

  // Stores the site and the plane and takes the three irradiance series from
  // the weather block that `wetter` points to. zeitstempelflag: 0 when an
  // hour's values stand for its middle, otherwise for its start (the sun is
  // then placed at the start of the hour). breitengrad [rad, north
  // positive]; laengengrad [rad], kept only; zeitkorrektur [h] from clock to
  // solar time without the equation of time; neigung [rad]; azimut [rad,
  // 0 south, west positive]. Throws std::invalid_argument when there is no
  // weather block.
  void initialisiere(int32_t zeitstempelflag, const TStundenwerte* const* wetter, double breitengrad,
                     double laengengrad, double zeitkorrektur, double neigung, double azimut);

  // Computes hour `stunde` (1 to 8760; std::out_of_range otherwise) and
  // fills the fields below. This base writes the total irradiance on the
  // plane [W/m²] into `gesamt`, and at night zero into gesamt, verschattet
  // and absorbiert; the collector processors write all five (see there).
  virtual void berechneStunde(int32_t stunde, double& gesamt, double& verschattet, double& absorbiert,
                              double& faktor1, double& faktor2);

  // Results of the last hour. Unless it is day (skyCase) the sun angles are
  // 0 and no beam reaches the plane; at night every irradiance is 0.
  double SinHoehe = 0;       // sin α [-]
  double CosHoehe = 0;       // cos α [-]
  double Sonnenhoehe = 0;    // α [rad]
  double Sonnenazimut = 0;   // ψ [rad], 0 south, west positive
  double CosEinfall = 0;     // cos θ of the angle of incidence on the plane; 0 below 0.08 [-]
  double Rb = 0;             // beam ratio cos θ / sin α [-]
  double GDiffusReflex = 0;  // isotropic diffuse and ground-reflected irradiance on the plane [W/m²]
  double GDirekt = 0;        // beam and circumsolar irradiance on the plane [W/m²]
  double GGesamt = 0;        // their sum [W/m²]

protected:
  int32_t Zeitstempelflag = 0;
  const TStundenwerte* const* Wetter = nullptr;
  double Breitengrad = 0;    // φ [rad]
  double Laengengrad = 0;    // [rad]
  double Zeitkorrektur = 0;  // Δt [h]
  double Neigung = 0;        // β [rad]
  double Azimut = 0;         // γ [rad]

private:
  // The plane seen as a horizontal surface at another place on the globe:
  // the latitude φ' at which it lies flat and the hour-angle shift Δω to
  // that place; set by initialisiere.
  double m_sinAequivalent = 0, m_cosAequivalent = 0;  // sin φ', cos φ'
  double m_stundenwinkelVersatz = 0;                   // Δω [rad]

  const double* m_global = nullptr;  // Gh of hour h at [h − 1] [W/m²]
  const double* m_direkt = nullptr;  // Bh [W/m²]
  const double* m_diffus = nullptr;  // Dh [W/m²]
};

// The common part of the two collector processors: the shading of the plane
// and the conversion into absorbed irradiance. For each hour:
//   verschattet = Fd × GDiffusReflex + Fb × GDirekt
//   absorbiert  = Faktor × (Fd × GDiffusReflex × IamDiffus + Fb × GDirekt × f1 × f2)
// with Fd the diffuse factor of the hour's month, Fb the hour's beam factor
// and f1, f2 the beam incidence-angle factors of the collector kind, which go
// out as faktor1 and faktor2. Without beam on the plane faktor1 = 1 and
// faktor2 = 0. At night all five results are 0.
class TKollektorStrahlprozessor : public TStrahlprozessor {
public:
  void berechneStunde(int32_t stunde, double& gesamt, double& verschattet, double& absorbiert, double& faktor1,
                      double& faktor2) final;

  std::array<double, 12> Diffusfaktoren{};          // monthly diffuse shading factors, January first [-]
  double IamDiffus = 0;                             // incidence-angle factor of diffuse irradiance [-]
  const TStundenreihe* Direktfaktoren = nullptr;    // hourly beam shading factors [-]
  double Faktor = 0;                                // the collector's conversion factor [-]

protected:
  // Stores the shading and collector data; throws std::invalid_argument
  // without beam factors.
  void initialisiereKollektor(const std::array<double, 12>& diffusfaktoren, double iamDiffus,
                              const TStundenreihe* direktfaktoren, double faktor);
  // The two beam incidence-angle factors of the hour just computed; called
  // only when beam reaches the plane (CosEinfall > 0).
  virtual void direktIam(double& faktor1, double& faktor2) const = 0;
};

// The year hour by hour through `prozessor`: `stunde` gets the hour's index
// from 0, its total, shaded and absorbed irradiance [W/m²] and its beam
// factor (faktor1 × faktor2).
template <typename F>
void FuerJedeStunde(TStrahlprozessor& prozessor, F&& stunde) {
  for (int32_t h = 1; h <= StundenImJahr; ++h) {
    double gesamt = 0, verschattet = 0, absorbiert = 0, faktor1 = 0, faktor2 = 0;
    prozessor.berechneStunde(h, gesamt, verschattet, absorbiert, faktor1, faktor2);
    stunde(static_cast<size_t>(h - 1), gesamt, verschattet, absorbiert, faktor1 * faktor2);
  }
}

// The incidence-angle coefficient b0 [-] of a flat-plate collector whose
// beam factor at 50° is k50: (1 − k50) / (1/cos 50° − 1), so that
// K = 1 − b0 (1/cos θ − 1) is k50 there.
double B0AusK50(double k50);

// A flat-plate collector: the incidence-angle factor of the beam is
// K = 1 − b0 (1/cos θ − 1), at least 0 (the ASHRAE form), given as faktor1 = 1
// and faktor2 = K.
class TFlachStrahlprozessor : public TKollektorStrahlprozessor {
public:
  // The base set-up and the collector data; b0 is the incidence-angle
  // coefficient [-], as B0AusK50 takes it from the collector's factor at 50°.
  void initialisiere(int32_t zeitstempelflag, const TStundenwerte* const* wetter, double breitengrad,
                     double laengengrad, double zeitkorrektur, double neigung, double azimut,
                     const std::array<double, 12>& diffusfaktoren, double iamDiffus,
                     const TStundenreihe* direktfaktoren, double b0, double faktor);

  double B0 = 0;  // incidence-angle coefficient [-]

private:
  void direktIam(double& faktor1, double& faktor2) const override;
};

// An evacuated-tube collector: the beam is split into its angles projected
// across and along the tubes, each looked up in a table of factors for 0°,
// 5°, ..., 90° (in per cent). faktor1 is the factor across the tubes,
// faktor2 the one along them.
class TRoehrenStrahlprozessor : public TKollektorStrahlprozessor {
public:
  // The base set-up and the collector data; roehrenLaengs: the tubes run
  // along the slope of the plane (else across it).
  void initialisiere(int32_t zeitstempelflag, const TStundenwerte* const* wetter, double breitengrad,
                     double laengengrad, double zeitkorrektur, double neigung, double azimut,
                     const std::array<double, 12>& diffusfaktoren, double iamDiffus,
                     const TStundenreihe* direktfaktoren, const std::array<double, 19>& iamQuer,
                     const std::array<double, 19>& iamLaengs, bool roehrenLaengs, double faktor);

  std::array<double, 19> IamQuer{};    // factors across the tubes for 0°, 5°, ..., 90° [%]
  std::array<double, 19> IamLaengs{};  // factors along the tubes [%]
  uint8_t RoehrenLaengs = 0;           // the tubes run along the slope

private:
  void direktIam(double& faktor1, double& faktor2) const override;
};
