// ossakombipuffer.h: Ostrander's tested combi-store system, plantlib's combi-store system with buffer
// under Ostrander's identity.
#pragma once

#include "plugins/hersteller/basis/herstellerkombianlage.h"

// The class as row 1 of the library's table registers it.
inline constexpr const char* OstranderKlasse = "TOSSATYPKOMBIPUFFER";

class TOSSAKombiPuffer : public THerstellerKombianlage {
public:
  TOSSAKombiPuffer();
  // The load dialog shows a fixed picture of its own: the 650 system's when
  // the parameter-set name says "650", the 900 system's otherwise.
  bool getladeinfoZeile(Ladeinfo& info) override;
};
