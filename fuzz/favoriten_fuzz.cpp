// Reads arbitrary bytes as the user's favourite products (one ID a line):
// every entry is trimmed, not empty and there once, and the list written
// and read again is the same.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/produkte/favoriten.h"
#include "fuzz/fuzzhilfen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  TFavoriten favoriten;
  favoriten.ReadFromFile(SchreibeFuzzDatei("favoriten.config", daten, groesse));
  const std::vector<std::string>& ids = favoriten.GetFavorites();
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i].empty() || Trim(ids[i]) != ids[i] || ids[i].find('\n') != std::string::npos) std::abort();
    if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i]) != ids.begin() + static_cast<std::ptrdiff_t>(i))
      std::abort();
  }
  const std::string datei = (FuzzOrdner() / "zurueck.config").string();
  favoriten.WriteToFile(datei);
  TFavoriten zurueck;
  zurueck.ReadFromFile(datei);
  if (zurueck.GetFavorites() != ids) std::abort();
  return 0;
}
