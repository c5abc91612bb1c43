// yachse.h: the y axes of a result graph. An axis scales the curves of one
// unit, stands at the left or right edge of the plot (axes on one side stack
// outward), labels its ticks on the lattice through the crossing value,
// carries its unit at the top, may draw a grid, and with more than one axis
// shows samples of its curves' lines below the plot.
#pragma once

#include <array>
#include <vector>

#include "app/ergebnisgrafik/metaobj.h"

class TKurve;

// The tidy range of an axis block for the factor of its unit: ends on whole
// major steps of 1, 2 or 5 times a power of ten. A range that is zero,
// negative or not finite gives 1..2 with major step 10 and minor step 0.
void SkaliereAchse(TAchsensatz& bereich, double faktor);

// The ticks of a range on the lattice through the crossing value: the first
// is the smallest lattice value not below the minimum. No ticks for a step
// that is not positive and finite; at most 1,000.
std::vector<double> Gitterwerte(double minimum, double maximum, double schritt, double schnittpunkt);
inline constexpr size_t MaxTeilstriche = 1000;

// The check marks of the axis popup.
struct TYAchsenMenuezustand {
  bool Normal, Fett, Links, Rechts, Ohne, Gepunktet, Linien;
};

class TYAchse : public TMetaObj {
 public:
  explicit TYAchse(TGrafikModell& modell);

  void ZeigeMenue(TPunkt p) override;
  void Autoskalieren();  // SkaliereYAchsen on this axis
  void RundeSkalierung() { SkaliereAchse(Bereich, Einheiten.Faktor()); }
  void ZeichneYAchse(TZeichenflaeche& c, bool monochrom);
  void ZeichneRaster(TZeichenflaeche& c) const;
  // Edits the axis in the y-axis dialog; true when confirmed.
  bool ZeigeDialog();
  TYAchsenMenuezustand ZeigeMenuezustand() const;

  // True when a slot holds a curve.
  bool HatKurven() const;

  uint8_t Verborgen = 0;
  std::array<TKurve*, MaxKurven> Kurven{};
};
