// Reads arbitrary bytes as a settings file (INI): every key of every section
// in each type. Then one value is written: it must read back, and every other
// value must read as before.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "fuzz/fuzzhilfen.h"

namespace {

struct TEintrag {
  std::string sektion, schluessel, wert;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const std::string pfad = SchreibeFuzzDatei("einstellungen.ini", daten, groesse);
  const TIniDatei datei(pfad);
  std::vector<TEintrag> eintraege;
  for (const std::string& sektion : datei.LiesSektionen()) {
    if (!datei.SektionVorhanden(sektion)) std::abort();
    for (const std::string& schluessel : datei.LiesSchluessel(sektion)) {
      if (!datei.SchluesselVorhanden(sektion, schluessel)) std::abort();
      datei.LiesInteger(sektion, schluessel, 0);
      datei.LiesBool(sektion, schluessel, false);
      datei.LiesFloat(sektion, schluessel, 0.0);
      eintraege.push_back({sektion, schluessel, datei.LiesString(sektion, schluessel, "")});
    }
  }

  // The first key of the file, or a new one.
  const std::string sektion = eintraege.empty() ? std::string("Neu") : eintraege.front().sektion;
  const std::string schluessel = eintraege.empty() ? std::string("Neu") : eintraege.front().schluessel;
  TIniDatei schreiber(pfad);
  try {
    schreiber.SchreibeString(sektion, schluessel, "geschrieben");
  } catch (const std::invalid_argument&) {
    return 0;  // a name of the file that cannot be written as it stands
  }
  const TIniDatei wieder(pfad);
  if (wieder.LiesString(sektion, schluessel, "") != "geschrieben") std::abort();
  for (const TEintrag& e : eintraege) {
    const bool geschrieben = GleichOhneGross(e.sektion, sektion) && GleichOhneGross(e.schluessel, schluessel);
    if (wieder.LiesString(e.sektion, e.schluessel, "\x01") != (geschrieben ? "geschrieben" : e.wert)) std::abort();
  }
  return 0;
}
