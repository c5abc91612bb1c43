// quelpro.cpp: the program body. It reads the command line first; "-console"
// selects the run without windows, decided before any window object exists,
// so that a batch simulation needs no display. A run with windows opens the
// windowed program, libquelfenster.so beside the program, and runs it: only
// then is Qt loaded.
#include <dlfcn.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/start/commandline.h"
#include "app/start/konsolenlauf.h"
#include "foundation/brennstoffe/waehrung.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/produkte/sqliteprodukte.h"

namespace {

// The entry of the windowed program (app/fenster/fensterprogramm.h), looked
// up by name.
extern "C" {
using TQuelproFenster = int (*)(int argc, char** argv, const void* optionen);
}

int fensterLauf(int argc, char** argv) {
  const std::string bibliothek =
      (std::filesystem::path(ProgrammDatei()).parent_path() / "libquelfenster.so").string();
  void* handle = dlopen(bibliothek.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  auto start = reinterpret_cast<TQuelproFenster>(dlsym(handle, "QuelproFenster"));
  if (start == nullptr) {
    std::fprintf(stderr, "%s: QuelproFenster fehlt\n", bibliothek.c_str());
    return 1;
  }
  // The library stays loaded until the process ends: Qt's objects live on in
  // its static storage.
  return start(argc, argv, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    TCommandLine kommandozeile(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc)
                                        : std::vector<std::string>());
    kommandozeile.LiesParameter();
    // The user's number, date and currency formats come from the locale,
    // without touching the process locale; the screens follow the
    // installation's localisation once its settings are read.
    const TZahlenformat benutzerformat = ZahlenformatAusLocale();
    SetzeZahlenformat(benutzerformat);
    SetzeDateizahlenformat(benutzerformat);
    ErmittleDatumsReihenfolge();
    SetzeWaehrungstext(WaehrungAusLocale());
    // The product database of both the windowed and the batch run.
    RegistriereProduktdatenbank();
    if (kommandozeile.Konsolenmodus) return KonsolenLauf(kommandozeile);
    return fensterLauf(argc, argv);
  } catch (const std::exception& fehler) {
    std::fprintf(stderr, "%s\n", fehler.what());
    return 1;
  }
}
