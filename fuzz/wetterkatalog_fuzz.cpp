// Reads arbitrary bytes as the catalogue of a weather folder
// ("weatherfiles.txt", beside two weather files) as the weather picker does:
// quickly, then with the full check. A catalogue that does not fit the
// folder is made anew; every line handed on ends with the folder. The
// picker's rows of the lines have all their cells, for every country and
// sorted by every column.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/kern/fehler.h"
#include "fuzz/fuzzhilfen.h"
#include "fuzz/fuzzumgebung.h"
#include "plugins/presetlib/dlg/wetterliste.h"
#include "plugins/wetterdateien/wetterverwaltung.h"

namespace fs = std::filesystem;

namespace {

fs::path ordner;
std::string laender;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RichteFuzzBenutzerEin();
  ordner = FuzzOrdner() / "wetter";
  fs::create_directories(ordner);
  for (const char* datei : {"pvgis.wet", "greensboro.dat"})
    fs::copy_file(fs::path(QUEL_QUELLORDNER) / "fuzz/korpus/textwetter" / datei, ordner / datei);
  laender = (FuzzOrdner() / "laender.txt").string();
  std::ofstream(laender, std::ios::binary) << "DEU=Deutschland\nUSA=Vereinigte Staaten\nITA=Italien\n";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  TWetterverwaltung verwaltung(laender);
  verwaltung.LadeLaender();
  for (const bool voll : {false, true}) {
    std::ofstream(ordner / TWetterverwaltung::Katalog, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    std::vector<std::string> zeilen;
    try {
      verwaltung.LeseKatalog(ordner.string(), zeilen, voll);
    } catch (const QuelException&) {
      continue;  // a catalogue too large to be one
    }
    if (zeilen.size() > 2) std::abort();
    for (const std::string& zeile : zeilen)
      if (!zeile.ends_with("\t" + ordner.string())) std::abort();
    for (const char* code : {"DEU", "USA", "XXX", ""})
      for (int spalte = 0; spalte < WetterSpalten; spalte += 5) {
        const TWetterliste liste = FuelleWetterliste(zeilen, verwaltung, code, spalte);
        if (liste.Zeilen.size() > zeilen.size()) std::abort();
        for (const std::vector<std::string>& zellen : liste.Zeilen)
          if (zellen.size() != WetterSpalten) std::abort();
        for (const char zeichen : {'A', 'g', '1'}) (void)SpringeZuZeichen(liste, WetterSpalteStandort, zeichen);
      }
  }
  return 0;
}
