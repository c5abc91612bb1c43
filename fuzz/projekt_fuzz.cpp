// Reads arbitrary bytes as the two files of a project: "project.ini" up to a
// line "--- projectdata.prj ---", the rest as "projectdata.prj". A project
// read is saved and read again and must come back the same.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/projekte/projektmanager.h"
#include "foundation/kern/fehler.h"
#include "fuzz/fuzzhilfen.h"

namespace {

constexpr std::string_view Trenner = "\n--- projectdata.prj ---\n";

bool gleich(const TSimulationsdata& a, const TSimulationsdata& b) {
  return a.Default == b.Default && a.TimeComboBox == b.TimeComboBox && a.Begin == b.Begin && a.End == b.End &&
         a.TimeBegin == b.TimeBegin && a.TimeEnd == b.TimeEnd && a.RunBefore == b.RunBefore &&
         a.RunBeforeComboBox == b.RunBeforeComboBox && a.VorlaufMinuten == b.VorlaufMinuten &&
         a.SaveIntervall == b.SaveIntervall && a.SimIntervall == b.SimIntervall;
}

bool gleich(const Projekt& a, const Projekt& b) {
  return gleich(a.Simulation, b.Simulation) && a.Grafikauswahl == b.Grafikauswahl &&
         a.VorgabenInVarianten == b.VorgabenInVarianten && a.Planer.Texte == b.Planer.Texte &&
         a.Bauvorhaben.Texte == b.Bauvorhaben.Texte && a.Kommentar == b.Kommentar;
}

Projekt lies(const std::string& ordner) {
  Projekt projekt;
  projekt.Ordner = ordner;
  ProjektManager::LeseProjektIni(projekt);
  ProjektManager::LeseProjektdaten(projekt);
  return projekt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  const std::filesystem::path ordner = FuzzOrdner() / "Projekt";
  std::filesystem::create_directories(ordner);
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  const size_t trenner = text.find(Trenner);
  const std::string_view ini = text.substr(0, trenner);
  const std::string_view prj = trenner == std::string_view::npos ? std::string_view() : text.substr(trenner + Trenner.size());
  const auto schreibe = [&](const char* name, std::string_view inhalt) {
    return SchreibeFuzzDatei("Projekt/" + std::string(name), reinterpret_cast<const uint8_t*>(inhalt.data()),
                             inhalt.size());
  };
  schreibe(ProjektIniName, ini);
  schreibe(ProjektdatenName, prj);

  Projekt projekt;
  try {
    projekt = lies(ordner.string());
  } catch (const QuelException&) {
    return 0;  // refused as the system's error
  }
  static const std::string projekte = FuzzOrdner().string();
  static ProjektManager manager(projekte);
  manager.SchreibeProjektIni(projekt, nullptr);
  ProjektManager::SchreibeProjektdaten(projekt);
  if (!gleich(lies(ordner.string()), projekt)) std::abort();
  return 0;
}
