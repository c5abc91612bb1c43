// Loads arbitrary bytes as a component file and writes the head of its
// result file: the structure block and the three header lines from the
// loaded names, units and output flags of the result records.
#include <cstdint>

#include "foundation/komponenten/ergebnisdatei.h"
#include "fuzz/testbaum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  MitTestbaum(daten, groesse, [](TAbstractKomp& k) {
    k.setzeMittelwertarten();
    ErgebnisdateiKopf(k);
  });
  return 0;
}
