// Reads arbitrary bytes as a binary weather file (".wbv").
#include <cstdint>

#include "fuzz/fuzzhilfen.h"
#include "fuzz/wetterlesen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  LeseWieDasProgramm(SchreibeFuzzDatei("wetter.wbv", daten, groesse));
  return 0;
}
