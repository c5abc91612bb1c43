// quelpro.cpp: the program body. It reads the command line first; "-console"
// selects the run without windows, decided before any window object exists,
// so that a batch simulation needs no display.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/start/commandline.h"
#include "app/start/konsolenlauf.h"
#include "foundation/brennstoffe/waehrung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/zahlenformat.h"

int main(int argc, char** argv) {
  try {
    TCommandLine kommandozeile(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc)
                                        : std::vector<std::string>());
    kommandozeile.LiesParameter();
    // The user's number, date and currency formats come from the locale,
    // without touching the process locale.
    SetzeZahlenformat(ZahlenformatAusLocale());
    ErmittleDatumsReihenfolge();
    SetzeWaehrungstext(WaehrungAusLocale());
    if (kommandozeile.Konsolenmodus) return KonsolenLauf(kommandozeile);
    NochNichtImplementiert("TMainForm");
    return 1;
  } catch (const std::exception& fehler) {
    std::fprintf(stderr, "%s\n", fehler.what());
    return 1;
  }
}
