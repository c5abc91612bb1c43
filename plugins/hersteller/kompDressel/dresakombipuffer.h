// dresakombipuffer.h: Dressel's tested combi-store system, plantlib's combi system
// under Dressel's identity.
#pragma once

#include "plugins/hersteller/basis/herstellerkombianlage.h"

// The class as row 1 of the library's table registers it.
inline constexpr const char* DresselKlasse = "TDRESATYPKOMBIPUFFER";

class TDreSAKombiPuffer : public THerstellerKombianlage {
public:
  TDreSAKombiPuffer();
};
