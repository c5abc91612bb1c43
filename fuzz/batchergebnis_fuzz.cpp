// Appends a batch run's line to arbitrary bytes read as the result file of
// batch simulations. A file that is refused stays byte for byte; one that
// is taken keeps every line it had and gains one, or, when it held nothing,
// becomes the header and the line.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/start/batchergebnis.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/tests/testkomponenten.h"
#include "fuzz/fuzzhilfen.h"

namespace {

double festeZeit() { return 45000.5; }

// A system with plain and ratio records, two of the same short name.
TAbstractKomp& testsystem() {
  static TTestSystem* s = [] {
    SetzeJetzt(&festeZeit);
    TTestKomp::AnzahlErgrecs = 0;
    auto* k = new TTestSystem;
    k->init(true, "System", nullptr, nullptr, 0, 0);
    HaengeErgrecAn(*k, "Qsol", 2, 1234.5678, 0);
    HaengeErgrecAn(*k, "SF", 5, 30, 60);
    HaengeErgrecAn(*k, "SFnull", 17, 0, 0);
    HaengeErgrecAn(*k, "Qsol", 2, 7, 0);
    return k;
  }();
  return *s;
}

std::string lies(const std::string& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  const std::string_view vorher(reinterpret_cast<const char*>(daten), groesse);
  const std::string datei = SchreibeFuzzDatei("batch.csv", daten, groesse);
  try {
    HaengeBatchErgebnisAn(testsystem(), datei, "Haus.var");
  } catch (const QuelException&) {
    if (lies(datei) != vorher) std::abort();
    return 0;
  }
  const std::vector<std::string> alt = TextZeilen(vorher), neu = TextZeilen(lies(datei));
  bool leer = true;
  for (const std::string& z : alt) leer = leer && z.empty();
  if (leer) {
    if (neu.size() != 2 || neu[0] != "Variante;Datum;Qsol;SF;SFnull;Qsol") std::abort();
    return 0;
  }
  if (neu.size() != alt.size() + 1) std::abort();
  for (size_t i = 0; i < alt.size(); ++i)
    if (neu[i] != alt[i]) std::abort();
  if (!neu.back().starts_with("Haus.var;2023-03-15 12:00:00")) std::abort();
  return 0;
}
