// fensterstrahlprozessor.h: the irradiance that a glazing lets through.
//
// THeizkreisStrahlprozessor is the radiation processor on a window plane:
// besides the irradiance on the plane it gives, per m² of glazing, the part
// that passes the glass. The transmission at normal incidence is tau0 =
// 0.9 × the glazing's transmission factor g; it falls with the angle of
// incidence θ as (1 − (1 − cos θ)ⁿ) × tau0. Diffuse light counts as beam
// light at 50° incidence (cos θ = sin 40°), so its transmission is a
// constant of the glazing. The heating demand puts one on each façade; the
// building keeps one per orientation of its surfaces.
#pragma once

#include <cstdint>

#include "plugins/solarbasis/strahlprozessor.h"

class THeizkreisStrahlprozessor : public TStrahlprozessor {
public:
  // The base set-up with the first seven values (see TStrahlprozessor:
  // angles in radians), then the glazing: transmission factor g [-] and
  // angle exponent n [-].
  void InitWindow(int32_t zeitstempelflag, const TStundenwerte* const* wetter, double breitengrad,
                  double laengengrad, double zeitkorrektur, double neigung, double azimut, double transmission,
                  double exponent);

  // Computes hour `stunde` (1 to 8760) with the base and gives the total
  // irradiance on the plane and the irradiance transmitted through one m² of
  // glazing [W/m²]; both 0 at night (sun sine below −0.05). A sun behind the
  // plane (cos θ = 0) lets only the diffuse part through.
  void ComputeHour(int32_t stunde, double& einfallend, double& durchgelassen);

  double Tau0() const { return m_tau0; }
  double TauBeam() const { return m_tauBeam; }          // of the last hour
  double TauDiffuse() const { return m_tauDiffuse; }

private:
  double m_tau0 = 0;
  double m_exponent = 0;
  double m_tauBeam = 0;
  double m_tauDiffuse = 0;
};
