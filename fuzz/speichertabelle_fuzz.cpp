// Imports arbitrary bytes as the product table of each store class of the
// storage plug-in (hot-water tank, buffer, combined tanks, catalogue buffer,
// external exchanger). Every file an import writes is a component file in a
// folder of the library, one at most per product line, that its class
// loads again.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "fuzz/fuzzhilfen.h"
#include "fuzz/fuzzumgebung.h"
#include "plugins/storagelib/externerwt.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/orvatspeicher.h"
#include "plugins/storagelib/pufferspeicher.h"
#include "plugins/storagelib/speicher03.h"
#include "plugins/storagelib/wwspbiv.h"

namespace fs = std::filesystem;

namespace {

using TNeu = std::function<std::unique_ptr<TAbstractKomp>()>;

template <typename T>
TNeu klasse() {
  return [] { return std::make_unique<T>(); };
}

const TNeu Klassen[] = {klasse<TWWspbiv>(),     klasse<TPufferSpeicher>(),      klasse<TSpeicher03>(),
                        klasse<TKombiSpTank>(), klasse<Tpufferspeicherorvat>(), klasse<TexternerWT>()};

fs::path bibliothek;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const fs::path benutzer = RichteFuzzBenutzerEin();
  TPfade& pfade = Pfade();
  pfade.Programmpfad = (benutzer / "programm").string() + "/";
  pfade.Binpfad = pfade.Programmpfad + "bin/";
  pfade.Einheitenpfad = pfade.Binpfad + "units/";
  pfade.ExtraBitmapPfad = (benutzer / "bilder").string() + "/";
  fs::create_directories(pfade.Einheitenpfad);
  const fs::path gebaut = fs::path(QUEL_PROGRAMM_DIR) / "bin";
  fs::copy_file(gebaut / "primaerenergie.sqlite", pfade.Binpfad + "primaerenergie.sqlite");
  fs::copy_file(gebaut / "units" / "QuelDefaultEinheiten.txt", pfade.Einheitenpfad + "einheiten.txt");
  SetzeZahlenformat(TZahlenformat::Englisch());
  KopiereBrennstoffdatenbank();
  bibliothek = benutzer / "bibliothek";
  pfade.Komponentenpfad = bibliothek.string() + "/";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  const std::string tabelle = SchreibeFuzzDatei("tabelle.txt", daten, groesse);
  const size_t zeilen = LeseZeilen(tabelle).size();
  const auto puffer = std::make_unique<TKomponentenpuffer>();  // one buffer: each is large
  for (const TNeu& neu : Klassen) {
    fs::remove_all(bibliothek);
    fs::create_directories(bibliothek);
    const std::unique_ptr<TAbstractKomp> import = neu();
    import->init(true, "Import", nullptr, nullptr, 0, 0);
    import->ladeKomponententabelle(tabelle);

    size_t dateien = 0;
    for (const auto& e : fs::recursive_directory_iterator(bibliothek)) {
      if (e.is_directory()) continue;
      // A file of a class folder directly below the library (a line without
      // manufacturer and type makes ".kom").
      if (!e.is_regular_file() || e.path().parent_path().parent_path() != bibliothek ||
          !e.path().filename().string().ends_with(".kom"))
        std::abort();
      ++dateien;
      puffer->Leere();
      LiesKomponentendatei(e.path().string(), *puffer);
      const std::unique_ptr<TAbstractKomp> wieder = neu();
      wieder->laden(false, nullptr, *puffer, nullptr);
    }
    if (dateien > zeilen) std::abort();
  }
  return 0;
}
