// absorbermatte.h: the unglazed absorber mat, a flat-plate collector with a
// low heat capacity and high losses. Everything but its identity, its
// defaults at creation and the parameter-set name of a product taken over is
// the flat-plate collector's; setzedefaultwerte gives the flat-plate values.
#pragma once

#include "plugins/collectorlib/flachkollektor.h"

class TAbsorberMatte : public TFlachKollektor {
 public:
  // The flat-plate set-up; the full form then the identity of the class
  // table's row 8 and the absorber mat's defaults.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void uebernimmDaten(TConfigurationReader* leser) override;
};
