// Reads arbitrary bytes as a message catalogue (".mo") that a user put in
// place of the program's. One that loads answers its header's fields, and
// every translation it gives for one of the program's format texts formats
// with the arguments the program gives that text.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/sprachen/mokatalog.h"
#include "fuzz/fuzzhilfen.h"

namespace {

// Format texts of the program with arguments of the kinds it gives them; the
// corpus translates each.
struct TVorlage {
  const char* msgid;
  TFormatArgs argumente;
};

const TVorlage Vorlagen[] = {
    {"Die Datei %s kann nicht gelesen werden", {"a.txt"}},
    {"Die Datei %s ist groESZer als %d Bytes", {"a.txt", 100}},
    {"%d EintraEge passen nicht in %d Bytes", {3, 40}},
    {"'%s' ist keine guEltige Zahl (Zeile %d von %s)", {"x", 2, "b.txt"}},
    {"Das Produkt \"%s\" hat %s Module; eine Reihe fasst 1 bis %s Luftkollektoren. "
     "UEbernommen werden %s Kollektoren pro Reihe.",
     {"P", "30", "25", "25"}},
    {"%.2f kWh", {1.5}},
    {"DachflaEche %d", {2}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  const std::string datei = SchreibeFuzzDatei("quel.mo", daten, groesse);
  try {
    const TMoKatalog katalog = TMoKatalog::Lade(datei);
    for (const char* feld : {"Content-Type", "Plural-Forms", "Language", ""}) (void)katalog.Kopffeld(feld);
    for (const TVorlage& v : Vorlagen) {
      const std::string* uebersetzung = katalog.Suche(v.msgid);
      if (uebersetzung == nullptr) continue;
      try {
        (void)Format(*uebersetzung, v.argumente);
      } catch (const std::invalid_argument&) {
        std::abort();  // the program's message would fail where the msgid would not
      }
    }
  } catch (const QuelException&) {
    // refused as damaged
  }
  return 0;
}
