#include "foundation/einstellungen/standardklima.h"

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"

namespace {

constexpr const char* kSektion = "Default";
constexpr const char* kKlimadaten = "Klimadaten";
constexpr const char* kStandort = "Standort";

// The weather file the program ships and its site, the built-in default of
// every localisation: a new project never names a weather file that is not
// installed.
constexpr const char* kMitgelieferteWetterdatei = "PVGIS_TMY_45N_8E.wbv";
constexpr const char* kMitgelieferterStandort = "Norditalien 45.000N 8.000E";

}  // namespace

TDefaultKlima LeseDefaultKlima(const std::string& datei) {
  if (!datei.empty()) {
    const TIniDatei ini(datei);
    TDefaultKlima klima{ini.LiesString(kSektion, kKlimadaten, ""), ini.LiesString(kSektion, kStandort, "")};
    if (!klima.Klimadaten.empty()) return klima;
  }
  const TIniDatei ini(ProgrammIniDatei());
  return {ini.LiesString(kSektion, kKlimadaten, kMitgelieferteWetterdatei),
          ini.LiesString(kSektion, kStandort, kMitgelieferterStandort)};
}

void SchreibeDefaultKlima(const std::string& datei, const TDefaultKlima& klima, TVerknuepfung verknuepfung) {
  TIniDatei ini(datei, verknuepfung);
  ini.SchreibeString(kSektion, kKlimadaten, klima.Klimadaten);
  ini.SchreibeString(kSektion, kStandort, klima.Standort);
}

TDefaultKlima HoleDefaultKlima(const std::string& datei) { return LeseDefaultKlima(datei); }
