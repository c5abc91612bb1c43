// mindestabstand.h: the minimum distance between collector rows on a flat
// or gently sloped surface, so that a row does not shade the next one at
// the design hour. Part of the roof layout's tree and stored with it.
#pragma once

#include "plugins/collectorlib/dach/dachsaetze.h"
#include "plugins/collectorlib/dach/urobj.h"

// Noon of 21 December 2004, the design date of a northern site
// [days since 30 December 1899].
constexpr double MindestabstandDatumNord = 38342.5;
// Noon of 21 June 2004, the design date of a southern site.
constexpr double MindestabstandDatumSued = 38159.5;

class TMindestabstandObj : public TUrObj {
public:
  explicit TMindestabstandObj(TUrObj* owner);

  void InitDaten() override;
  // All fields 0, design date MindestabstandDatumNord.
  void SetzeVorgaben() override;

  // Our own helpers beyond the stored slots.

  const char* Klassenname() const override { return "TMindestabstandObj"; }

  // Computes d and d1 from beta, alpha, gamma and b (or from a given d).
  void Berechne();
  // The collector's projection on the mounting surface and its height above
  // it: b cos(beta - alpha) and b sin(beta - alpha) [m].
  double Projektion() const;
  double Hoehe() const;

  TMindestabstandDaten Daten;
  bool WertVorgeben = false;  // d is given by the user; not stored
};
