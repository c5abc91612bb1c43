#include "app/projekte/projektordner.h"

#include <filesystem>

#include "foundation/einstellungen/filehelper.h"

namespace fs = std::filesystem;

bool LiegtInnerhalb(const std::string& pfad, const std::string& ordner) {
  std::error_code fehler;
  const fs::path teil = fs::weakly_canonical(fs::absolute(pfad), fehler);
  const fs::path ganzes = fs::weakly_canonical(fs::absolute(ordner), fehler);
  if (fehler) return false;
  // Component by component, so that "Haus 10" is not taken to lie in "Haus 1".
  auto t = teil.begin();
  for (auto g = ganzes.begin(); g != ganzes.end(); ++g, ++t) {
    if (g->empty()) continue;  // the empty last component of a trailing '/'
    if (t == teil.end() || *t != *g) return false;
  }
  return true;
}

void KopiereOrdner(const std::string& quelle, const std::string& ziel) {
  fs::create_directories(ziel);
  fs::copy(quelle, ziel,
           fs::copy_options::recursive | fs::copy_options::copy_symlinks | fs::copy_options::overwrite_existing);
}

std::string FreierImportname(const std::string& projektpfad, const std::string& name) {
  // Free of files and folders alike: the copy needs the name for a folder.
  std::error_code fehler;
  std::string kandidat = name;
  for (int nummer = 1; fs::exists(FileHelper::CombinePath(projektpfad, kandidat), fehler); ++nummer)
    kandidat = name + std::to_string(nummer);
  return kandidat;
}
