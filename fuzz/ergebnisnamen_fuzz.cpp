// Reads arbitrary bytes as the result summary beside a result file (the
// result-column names in the user's language) and translates a set of
// column names with it. A summary that does not read translates like none.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ergebnisgrafik/ergebnisleser.h"
#include "foundation/kern/fehler.h"
#include "fuzz/fuzzhilfen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  const TUebersetzeErgRec namen(SchreibeFuzzDatei("ergebnis.xml", daten, groesse));
  for (const char* name : {"E-KK", "E-KK (Speicher 2)", "T-Sp (|Speicher| |2|)", "Qsol ()", " (", "(Kollektor)",
                           "P (a) (b)", "x (|Speicher| |2|"}) {
    const std::string text = namen.Uebersetze(name);
    if (namen.OhneUebersetzung() && text != UebersetzeZusammengesetzt(name)) std::abort();
  }
  return 0;
}
