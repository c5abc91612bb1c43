// saorvata3.h: the large system A3, the large system B under row 4 of the
// plug-in's class table with the fixed scheme code "C2_402" whatever its
// preparer.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/largeplantlib/saorvatb.h"

class TSAorvatA3 : public TSAOrvatB {
 public:
  // The parent's, then in full the identity of row 4 and the scheme code.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // "C2_402", then the parent's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
};

inline constexpr const char* SAOrvatA3Typ = "C2_402";
