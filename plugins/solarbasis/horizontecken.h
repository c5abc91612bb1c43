// horizontecken.h: the corner points of a horizon line and the conversion
// between them and the 361 horizon values of the shading component.
//
// The horizon editor shows a horizon as the points where its slope changes
// and builds the horizon back from edited, pasted or imported points by
// straight lines between them.
#pragma once

#include <span>
#include <vector>

// v rounded to n decimals.
double RundeStellen(int n, double v);

struct TEckpunkt {
  double Hoehe = 0;    // elevation [°]
  double Azimut = 0;   // [°], −180 to 180, 0 south, east negative
};

// The horizon as 361 values, index i for azimuth i − 180 [°].
using THorizontwerte = std::span<double, 361>;

class TEcken {
public:
  // Takes the corner points from the horizon at once. The horizon is not
  // owned and must outlive the object.
  explicit TEcken(THorizontwerte horizont);

  // The points where the slope (rounded to 4 decimals) changes, in ascending
  // azimuth, framed by the value of −180° at both −180° and 180°. A change
  // at 178° or 179° makes no point.
  void EckenAusHorizont();
  // Straight lines between the points (slopes rounded to 6 decimals, each
  // value the previous one plus the slope). Before the first point the line
  // rises from 0 at −180°, after the last one it runs back to the value at
  // −180°. A pair whose second azimuth lies below the first fills nothing, so
  // callers with points of any order sort them first. No points: all zeros.
  void HorizontAusEcken();

  std::vector<TEckpunkt>& Punkte() { return m_punkte; }
  const std::vector<TEckpunkt>& Punkte() const { return m_punkte; }

private:
  double& wert(int azimut) { return m_horizont[static_cast<size_t>(azimut + 180)]; }

  THorizontwerte m_horizont;
  std::vector<TEckpunkt> m_punkte;
};

// Sorts points by azimuth, keeping the order of equal azimuths.
void SortiereEcken(std::vector<TEckpunkt>& punkte);
