// farsakombipuffer.h: Farnhold's tested combi-store system, plantlib's combi system
// under Farnhold's identity.
#pragma once

#include "plugins/hersteller/basis/herstellerkombianlage.h"

// The class as row 1 of the library's table registers it.
inline constexpr const char* FarnholdKlasse = "TFARSATYPKOMBIPUFFER";

class TFarSAKombiPuffer : public THerstellerKombianlage {
public:
  TFarSAKombiPuffer();
};
