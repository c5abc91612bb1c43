// bestest: the building cases 600, 900, 600FF and 900FF of ANSI/ASHRAE
// Standard 140 on the room group, for a weather year, beside the ranges of
// the Standard's example programs.
//
//   bestest <weather file> [<case folder>]
//
// The case folder holds fall600.xml, fall900.xml and fallparameter.ini; by
// default the project's own. Exit code 0 after a report of four valid
// years, 1 when a case could not be run or a step failed (the reason in the
// report or on standard error), 2 for wrong arguments.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "tools/bestest/bestest.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: bestest <weather file> [<case folder>]\n");
    return 2;
  }
  const std::string wetterdatei = argv[1];
  std::string ordner = argc == 3 ? argv[2] : QUEL_BESTEST_FAELLE;
  if (!ordner.empty() && ordner.back() != '/') ordner += '/';
  try {
    const TBestestWetter wetter(wetterdatei);
    std::array<TBestestErgebnis, BestestFaelle.size()> ergebnisse;
    bool gueltig = true;
    for (size_t i = 0; i < BestestFaelle.size(); ++i) {
      ergebnisse[i] = RechneFall(BestestFaelle[i], ordner, wetter.Daten());
      gueltig = gueltig && ergebnisse[i].Meldungen.empty();
    }
    SchreibeBericht(std::cout, wetterdatei, wetter.DiffusAusDatei(), ergebnisse);
    return gueltig ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bestest: %s\n", e.what());
    return 1;
  }
}
