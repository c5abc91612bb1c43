// horizontdiagramm.h: the geometry of the horizon editor's chart: elevation
// over azimuth, the sun's paths on chosen days and the direction labels.
#pragma once

#include <array>
#include <vector>

// Pixels of a chart W × H: −180° at the left edge, 180° at the right, 90°
// elevation at the top, 0° at the bottom.
struct THorizontdiagramm {
  int Breite = 0;
  int Hoehe = 0;

  int x(double azimut) const;
  int y(double hoehe) const;
  // Back from pixels: the azimuth in whole degrees, the elevation unrounded.
  int azimut(int x) const;
  double hoehe(int y) const;
};

// A point of a sun path: azimuth in whole degrees (afternoon side, the
// morning side is its mirror), elevation [°].
struct TSonnenpunkt {
  int Azimut = 0;
  double Hoehe = 0;
};

struct TSonnenbahn {
  enum class TArt {
    Keine,       // the noon sun stays below the horizon or stands at the zenith
    Waagerecht,  // polar day or night: a line at the noon elevation
    Bogen,       // from noon to sunset, every 10° of hour angle
  };
  TArt Art = TArt::Keine;
  double Mittagshoehe = 0;       // [°]
  double Untergangswinkel = 0;   // sunset hour angle [°] (Bogen only)
  // From the first point after noon to sunset (Bogen only); the path starts
  // at (0, Mittagshoehe).
  std::vector<TSonnenpunkt> Nachmittag;
};

// The sun's path on day 1 to 365 of the year; only the magnitude of the
// latitude [rad] counts.
TSonnenbahn Sonnenbahn(double breitengrad, int tag);

// The untranslated direction labels under the chart from −180° to 180° in
// quarters.
std::array<const char*, 5> Himmelsrichtungen(bool nordhalbkugel);
