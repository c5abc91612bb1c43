#include "foundation/einstellungen/standardklima.h"

#include "foundation/einstellungen/lokalisierung.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"

namespace {

constexpr const char* kSektion = "Default";
constexpr const char* kKlimadaten = "Klimadaten";
constexpr const char* kStandort = "Standort";

// The two readers differ only in the North-American location's name.
TDefaultKlima liesDefaultKlima(const std::string& datei, const char* standortNordamerika) {
  if (!datei.empty()) {
    const TIniDatei ini(datei);
    TDefaultKlima klima{ini.LiesString(kSektion, kKlimadaten, ""), ini.LiesString(kSektion, kStandort, "")};
    if (!klima.Klimadaten.empty()) return klima;
  }
  const bool nordamerika = IstNordamerika();
  const TIniDatei ini(ProgrammIniDatei());
  return {ini.LiesString(kSektion, kKlimadaten, nordamerika ? "San Francisco Ca.wbv" : "Wuerzburg.wbv"),
          ini.LiesString(kSektion, kStandort, nordamerika ? standortNordamerika : "Würzburg")};
}

}  // namespace

TDefaultKlima LeseDefaultKlima(const std::string& datei) { return liesDefaultKlima(datei, "San Francisco Ca"); }

void SchreibeDefaultKlima(const std::string& datei, const TDefaultKlima& klima) {
  TIniDatei ini(datei);
  ini.SchreibeString(kSektion, kKlimadaten, klima.Klimadaten);
  ini.SchreibeString(kSektion, kStandort, klima.Standort);
}

TDefaultKlima HoleDefaultKlima(const std::string& datei) { return liesDefaultKlima(datei, "San Francisco"); }
