// kemmsakombipuffer.h: Kemmer's tested combi-store system, plantlib's combi system
// under Kemmer's identity.
#pragma once

#include "plugins/hersteller/basis/herstellerkombianlage.h"

// The class as row 1 of the library's table registers it.
inline constexpr const char* KemmerKlasse = "TKEMMSATYPKOMBIPUFFER";

class TKemmSAKombiPuffer : public THerstellerKombianlage {
public:
  TKemmSAKombiPuffer();
};
