// Reads arbitrary bytes as a test-rig measurement of a store: the first byte
// chooses the column layout (0 to 6) and the sensor file, the rest is the
// file. A sequence that loads must give three one-minute records per two
// lines, the middle one their mean, and no more than a year of them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "fuzz/fuzzhilfen.h"
#include "plugins/plantlib/messdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse == 0) return 0;
  StilleMeldungen();
  const int32_t typ = daten[0] % TMessdatei::AnzahlTypen;
  const bool fuehler = (daten[0] & 0x80) != 0;
  const std::string pfad = SchreibeFuzzDatei("messung.dat", daten + 1, groesse - 1);
  TMessdatei messung;
  try {
    messung.lade(pfad, typ, fuehler);
  } catch (const QuelException&) {
    return 0;
  }
  if (messung.Anzahl != static_cast<int32_t>(messung.Saetze.size()) || messung.Saetze.size() % 3 != 0 ||
      messung.Saetze.size() > 525600)
    std::abort();
  if (!messung.Saetze.empty()) {
    const size_t zeilen = TextZeilen(std::string_view(reinterpret_cast<const char*>(daten + 1), groesse - 1)).size();
    if (messung.Saetze.size() != 3 * (std::min<size_t>(zeilen, 2 * 525600 / 3) / 2)) std::abort();
  }
  for (size_t k = 0; k + 2 < messung.Saetze.size(); k += 3) {
    TMesssatz mitte{};
    mittle(messung.Saetze[k], messung.Saetze[k + 2], mitte);
    if (std::memcmp(&mitte, &messung.Saetze[k + 1], sizeof mitte) != 0) std::abort();
  }
  TMesssatz satz{};
  messung.gibSatz(messung.Anzahl, satz);
  if (satz.TUmgebung != 20.0) std::abort();
  return 0;
}
