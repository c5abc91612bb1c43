// Reads arbitrary bytes as a test reference year (".try").
#include <cstdint>

#include "fuzz/fuzzhilfen.h"
#include "fuzz/wetterlesen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  LeseWieDasProgramm(SchreibeFuzzDatei("wetter.try", daten, groesse));
  return 0;
}
