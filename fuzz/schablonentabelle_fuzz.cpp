// Reads arbitrary bytes as a template table, line by line as the template
// run does: the header line, then each template line into the template
// record. A template's file lies in the templates folder under a name of
// its own, and a line read fills the heating-rod column's two fields within
// their ranges.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/anlagen/schablonentabelle.h"
#include "foundation/kern/dateifunktionen.h"
#include "fuzz/fuzzhilfen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  const std::vector<std::string> zeilen = LeseZeilen(SchreibeFuzzDatei("schablonen.txt", daten, groesse));
  const std::optional<size_t> kopfzeile = SchablonenKopfzeile(zeilen);
  if (!kopfzeile) return 0;
  if (*kopfzeile >= zeilen.size()) std::abort();
  const std::vector<std::string> kopf = SchablonenFelder(zeilen[*kopfzeile]);
  if (kopf.empty() || kopf.front() != "Kurzzeichen") std::abort();
  const std::filesystem::path ordner = FuzzOrdner() / "Templates";
  for (size_t i = *kopfzeile + 1; i < zeilen.size(); ++i) {
    const std::vector<std::string> felder = SchablonenFelder(zeilen[i]);
    if (!IstSchablonenzeile(felder)) continue;
    const std::string name = GueltigerDateiname(SchablonenDateiname(felder)) + ".var";
    const std::filesystem::path datei = (ordner.string() + "/") + name;
    if (datei.parent_path() != ordner || datei.filename() != name) std::abort();
    Vorgabesatz satz{};
    if (!ParseSchablonenZeile(kopf, felder, satz)) continue;
    if (satz.SpHStab < -1 || satz.SpHStab > 1 || (satz.SpHStab != 0 && satz.Bereitervariante != 0 &&
                                                  (satz.SpHStab < 0) != (satz.Bereitervariante < 0)))
      std::abort();
  }
  return 0;
}
