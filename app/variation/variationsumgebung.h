// variationsumgebung.h: what the parameter variation needs of the variant
// it works on. The variant window implements it; tests give a small one.
#pragma once

#include <string>
#include <vector>

#include "app/variation/variationskonfiguration.h"
#include "foundation/einstellungen/projekt.h"

class TVariationsumgebung {
 public:
  virtual ~TVariationsumgebung() = default;
  // The variant's system; nullptr for none.
  virtual TAbstractKomp* Anlage() = 0;
  // The entries of the variant's component menu, in its order.
  virtual std::vector<TKomponentenwahl> Komponentenmenue() = 0;
  // Shows the component's dialog as the variant window does; a field picked
  // there comes back through the registered receiver.
  virtual void ZeigeKomponentenDialog(TAbstractKomp* komponente) = 0;
  virtual const Projekt& Projektdaten() = 0;
  // The variant's name, for the report.
  virtual std::string Variantenname() = 0;
  // Values were written into the system: its results no longer match.
  virtual void WerteGeaendert() = 0;
};
