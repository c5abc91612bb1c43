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
