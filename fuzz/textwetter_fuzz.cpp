// Reads arbitrary bytes as a text weather file, in the system's format
// (".wet") and as an export of the climate database (".dat").
#include <cstdint>

#include "fuzz/fuzzhilfen.h"
#include "fuzz/wetterlesen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  LeseWieDasProgramm(SchreibeFuzzDatei("wetter.wet", daten, groesse));
  LeseWieDasProgramm(SchreibeFuzzDatei("wetter.dat", daten, groesse));
  return 0;
}
