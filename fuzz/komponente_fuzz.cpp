// Loads arbitrary bytes as a component file: every input either loads (and
// saves again) or fails with the system's error; nothing else may happen.
#include <cstdint>

#include "fuzz/testbaum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  MitTestbaum(daten, groesse, [](TAbstractKomp& k) {
    TKomponentenpuffer wieder;
    k.speichern(wieder);
  });
  return 0;
}
