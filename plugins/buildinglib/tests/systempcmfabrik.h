// systempcmfabrik.h: the factory of the comparison system's tests: the
// system, its weather, its buildings and their room groups, each counted as
// the module manager counts what it creates.
#pragma once

#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/buildinglib/raumverbund.h"
#include "plugins/buildinglib/systempcm.h"
#include "plugins/buildinglib/vergleichsgebaeude.h"
#include "plugins/presetlib/wetter.h"

inline TAbstractKomp* SystemPCMFabrik(const std::string&, const std::string& klasse) {
  TAbstractKomp* k = nullptr;
  if (GleichOhneGross(klasse, "TWetter"))
    k = new TWetter;
  else if (GleichOhneGross(klasse, "TGebaeude"))
    k = new TGebaeude;
  else if (GleichOhneGross(klasse, "TRaumverbund"))
    k = new TRaumverbund;
  else if (GleichOhneGross(klasse, "TSystemPCM"))
    k = new TSystemPCM;
  if (k != nullptr) ++Pfade().Urkompindex;
  return k;
}
