// Reads arbitrary bytes as a component table.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/tests/testkomponenten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static const std::string datei = "/tmp/quel-tabelle-fuzz-" + std::to_string(::getpid()) + ".txt";
  std::FILE* f = std::fopen(datei.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(daten, 1, groesse, f);
  std::fclose(f);
  TTestKomp komponente;
  komponente.init(true, "Tabelle", nullptr, nullptr, 0, 0);
  komponente.ladeKomponententabelle(datei);
  return 0;
}
