// Reads arbitrary bytes as a component table.
#include <cstdint>

#include "foundation/tests/testkomponenten.h"
#include "fuzz/fuzzhilfen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  TTestKomp komponente;
  komponente.init(true, "Tabelle", nullptr, nullptr, 0, 0);
  komponente.ladeKomponententabelle(SchreibeFuzzDatei("tabelle.txt", daten, groesse));
  return 0;
}
