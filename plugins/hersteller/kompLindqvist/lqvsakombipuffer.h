// lqvsakombipuffer.h: Lindqvist's tested combi-store system, plantlib's combi-store system with buffer
// under Lindqvist's identity.
#pragma once

#include "plugins/hersteller/basis/herstellerkombianlage.h"

// The class as row 1 of the library's table registers it.
inline constexpr const char* LindqvistKlasse = "TLQVSATYPKOMBIPUFFER";

class TLqvSAKombiPuffer : public THerstellerKombianlage {
public:
  TLqvSAKombiPuffer();
};
