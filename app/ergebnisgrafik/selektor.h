// selektor.h: the hit test of a result graph: which object lies under a
// mouse position (time axis, y axes, curves by the colour of the drawn
// pixel), its selection, its popup menu and its dialog.
#pragma once

#include <cstdint>

#include "foundation/komponenten/zeichnen.h"

class TGrafikModell;
class TMetaObj;
class TKurve;

class TSelector {
 public:
  explicit TSelector(TGrafikModell& modell) : m_modell(modell) {}

  // Mouse down: selects the first object under the point, clears all others,
  // and sets the style buttons by the kind of object hit.
  void Waehle(TPunkt p);
  // Right button, after Waehle: the popup of a selected axis or curve.
  void Kontextmenue(TPunkt p);
  // Dragging moves only the title.
  void Verschiebe(int32_t x, int32_t y);
  // Double click: the dialog of the selected title or axis, the popup of a
  // curve.
  void Bearbeite();
  void HebeAuswahlAuf();
  // True when one of the pixels at p, p + (i, i) and p - (i, i), i = 0..5,
  // of the window's picture has exactly the curve's colour; p must lie
  // strictly inside the plot.
  bool TrifftKurve(TPunkt p, const TKurve& kurve) const;

  uint8_t VerschiebenErlaubt = 1;
  TMetaObj* Auswahl = nullptr;
  TPunkt Klickpunkt;

 private:
  TGrafikModell& m_modell;
};
