// wetterimport: converts a typical meteorological year of PVGIS (CSV) into
// a binary weather file of the system, as the program ships them.
//
//   wetterimport QUELLE.csv ZIEL.wbv STANDORT BREITE LAENGE_OST UTC_VERSATZ LANDESZEICHEN QUELLE
#include <cstdio>
#include <exception>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/wetterdateien/wetterkomp2.h"
#include "tools/wetterimport/pvgistmy.h"

int main(int argc, char** argv) {
  if (argc != 9) {
    std::fprintf(stderr,
                 "Aufruf: wetterimport QUELLE.csv ZIEL.wbv STANDORT BREITE LAENGE_OST UTC_VERSATZ LANDESZEICHEN "
                 "QUELLE\n");
    return 2;
  }
  TPvgisOrt ort;
  ort.Standort = argv[3];
  ort.Landeszeichen = argv[7];
  ort.Quelle = argv[8];
  if (!LiesZahlGanz(argv[4], '.', ort.Breite) || !LiesZahlGanz(argv[5], '.', ort.LaengeOst) ||
      !LiesGanzzahl(argv[6], ort.UtcVersatz)) {
    std::fprintf(stderr, "wetterimport: BREITE, LAENGE_OST und UTC_VERSATZ muessen Zahlen sein\n");
    return 2;
  }
  try {
    SchreibePvgisWbv(LiesPvgisTmy(argv[1]), ort, argv[2]);
    TWetterKomp2 speicher;
    std::printf("%s\n", speicher.KatalogZeile(argv[2]).c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wetterimport: %s\n", e.what());
    return 1;
  }
  return 0;
}
