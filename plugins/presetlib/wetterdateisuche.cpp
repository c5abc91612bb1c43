#include "plugins/presetlib/wetterdateisuche.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Nutzerordner = "_userfiles";

// The entries of the folder (files and folders), sorted by name; none when
// it cannot be read.
std::vector<std::string> eintraege(const fs::path& ordner) {
  std::vector<std::string> namen;
  std::error_code fehler;
  for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
    namen.push_back(it->path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

// The file of the folder whose name equals `name`, letter case ignored.
bool findeIn(const fs::path& ordner, const std::string& name, std::string& gefunden) {
  std::error_code fehler;
  for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    if (!it->is_regular_file(fehler) || !GleichOhneGross(it->path().filename().string(), name)) continue;
    gefunden = it->path().string();
    return true;
  }
  return false;
}

}  // namespace

bool SucheWetterdatei(std::string& datei) {
  const std::string name = fs::path(datei).filename().string();
  if (name.empty()) return false;
  if (!Pfade().Projektordner.empty() && findeIn(fs::path(Pfade().Projektordner), name, datei)) return true;
  if (!Pfade().Programmpfad.empty() && findeIn(fs::path(Pfade().Programmpfad) / "meteo", name, datei)) return true;
  if (Pfade().Wetterpfad.empty()) return false;

  const fs::path wetterordner(Pfade().Wetterpfad);
  std::vector<std::string> unterordner = eintraege(wetterordner);
  if (std::find(unterordner.begin(), unterordner.end(), Nutzerordner) != unterordner.end())
    for (const std::string& eintrag : eintraege(wetterordner / Nutzerordner))
      unterordner.push_back(std::string(Nutzerordner) + "/" + eintrag);
  if (!GleichOhneGross(fs::path(name).extension().string(), ".wbv")) return false;
  for (const std::string& eintrag : unterordner) {
    const fs::path ordner = wetterordner / eintrag;
    std::error_code fehler;
    if (!fs::is_directory(ordner, fehler)) continue;
    if (findeIn(ordner, name, datei)) return true;
  }
  return false;
}
