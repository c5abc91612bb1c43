// einstrahlungsliste.h: the building's list of surface orientations.
//
// Many outside surfaces of a building face the same way, so the building
// keeps one window radiation processor per distinct (azimuth, tilt) and lets
// every surface of that orientation read its values by index. Once per hour
// each processor gives the irradiance on its plane and the irradiance behind
// one m² of reference glazing (transmission factor 1, angle exponent 2); the
// rooms apply their windows' own area, g-value, frame and shading.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/basis/wetterdaten.h"
#include "plugins/solarbasis/fensterstrahlprozessor.h"

// The angle dependence of a glazing, as the share of its transmission at
// normal incidence that it passes: of beam light at the cosine of the angle
// of incidence (0 for the sun behind the plane), and of diffuse light.
struct TWinkelabhaengigkeit {
  double (*Direkt)(double cosEinfall) = nullptr;
  double Diffus = 0.0;
};

class TEinstrahlungsListe {
public:
  // Takes the site and the hourly block from the weather's hand-over record
  // and forgets every orientation: earlier indices are no longer valid.
  // Called once per run before the first IndexOf.
  void SetLocation(const TWetterDaten& wetter);

  // The reference glazing takes the angle dependence of a particular glazing
  // in place of the building's window law, for a test of the building with
  // the glazing a reference case gives; every value from the next Advance on.
  void SetzeWinkelabhaengigkeit(const TWinkelabhaengigkeit& winkel) { m_winkel = winkel; }

  // Index of the orientation azimuth [°, 0 south, west positive] and tilt
  // [°, 0 horizontal]; a new orientation gets a processor of its own.
  // Orientations are told apart by the pair itself: a combined number such
  // as azimuth × 100 + tilt would make azimuth 1°, tilt 80° and azimuth 0°,
  // tilt 180° one orientation.
  int32_t IndexOf(int32_t azimut, int32_t neigung);

  // Brings every processor to the hour of `minute` of the year (hour =
  // minute div 60 + 1); all steps of one hour share its values. Counters of
  // the pre-run and past the year's end fold onto the year.
  void Advance(int32_t minute);

  // The values of orientation `index` for the current hour: irradiance on the
  // plane and irradiance behind the reference glazing [W/m²]. Throws
  // ECalculation for an index that the list did not give out.
  void GetValues(int32_t index, double& einfallend, double& durchgelassen) const;

  int32_t Count() const { return static_cast<int32_t>(m_ausrichtungen.size()); }

  // Counts the changes of the values, from 1 on: while it stays, GetValues
  // gives what it gave, so a reader may keep what it derived from them.
  uint64_t Stand() const { return m_stand; }

private:
  struct TAusrichtung {
    int32_t Azimut;
    int32_t Neigung;
  };

  // The site as the processors need it.
  int32_t m_zeitbezug = 0;
  const TStundenwerte* const* m_stundenwerte = nullptr;
  double m_breitengrad = 0;       // [rad]
  double m_laengengrad = 0;       // [rad]
  double m_zeitverschiebung = 0;  // [h]

  int32_t m_letzteStunde = -1;  // the hour of the values below, -1 before the first Advance
  uint64_t m_stand = 1;
  std::vector<TAusrichtung> m_ausrichtungen;
  TWinkelabhaengigkeit m_winkel;  // none: the window law of the processors
  std::vector<THeizkreisStrahlprozessor> m_prozessoren;  // same order
  std::vector<double> m_einfallend;                      // [W/m²], per processor
  std::vector<double> m_durchgelassen;                   // [W/m²], per processor
};
