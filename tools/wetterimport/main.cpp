// wetterimport: converts a typical meteorological year into a binary weather
// file of the system, as the program and its tests use them: a year of PVGIS
// (CSV) or one in the EnergyPlus weather format (EPW).
//
//   wetterimport QUELLE.csv ZIEL.wbv STANDORT BREITE LAENGE_OST UTC_VERSATZ LANDESZEICHEN QUELLE
//   wetterimport QUELLE.epw ZIEL.wbv [STANDORT]
//
// An EPW names its site, position and time zone itself; STANDORT replaces
// the site name it gives.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/wetterdateien/wetterkomp2.h"
#include "tools/wetterimport/epw.h"
#include "tools/wetterimport/pvgistmy.h"

namespace {

constexpr const char* Aufruf =
    "Aufruf: wetterimport QUELLE.csv ZIEL.wbv STANDORT BREITE LAENGE_OST UTC_VERSATZ LANDESZEICHEN QUELLE\n"
    "        wetterimport QUELLE.epw ZIEL.wbv [STANDORT]\n";

int pvgis(int argc, char** argv) {
  if (argc != 9) {
    std::fputs(Aufruf, stderr);
    return 2;
  }
  TWetterOrt ort;
  ort.Standort = argv[3];
  ort.Landeszeichen = argv[7];
  ort.Quelle = argv[8];
  int32_t versatz = 0;
  if (!LiesZahlGanz(argv[4], '.', ort.Breite) || !LiesZahlGanz(argv[5], '.', ort.LaengeOst) ||
      !LiesGanzzahl(argv[6], versatz)) {
    std::fprintf(stderr, "wetterimport: BREITE, LAENGE_OST und UTC_VERSATZ muessen Zahlen sein\n");
    return 2;
  }
  ort.UtcVersatz = versatz;
  SchreibePvgisWbv(LiesPvgisTmy(argv[1]), ort, argv[2]);
  return 0;
}

int epw(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fputs(Aufruf, stderr);
    return 2;
  }
  TEpwJahr jahr = LiesEpw(argv[1]);
  if (argc == 4) jahr.Ort.Standort = argv[3];
  SchreibeWetterjahr(jahr.Jahr, jahr.Ort, argv[2]);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs(Aufruf, stderr);
    return 2;
  }
  try {
    const bool istEpw = GleichOhneGross(std::filesystem::path(argv[1]).extension().string(), ".epw");
    const int code = istEpw ? epw(argc, argv) : pvgis(argc, argv);
    if (code != 0) return code;
    TWetterKomp2 speicher;
    std::printf("%s\n", speicher.KatalogZeile(argv[2]).c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wetterimport: %s\n", e.what());
    return 1;
  }
  return 0;
}
