#include "app/projekte/projektordner.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "foundation/einstellungen/filehelper.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/kopieredatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"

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

namespace {

// Copies the tree below `quelle` into the folder `ziel`, which exists.
// Folders that exist at the target are used, files replaced through a
// temporary file; a link is neither followed in the source nor in the
// target.
void kopiereBaum(const fs::path& quelle, const fs::path& ziel) {
  for (auto it = fs::recursive_directory_iterator(quelle); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path nach = ziel / it->path().lexically_relative(quelle);
    const fs::file_status art = it->symlink_status();
    VerweigereVerknuepfung(nach.string());
    if (fs::is_symlink(art)) {
      fs::copy_symlink(it->path(), nach);
    } else if (fs::is_directory(art)) {
      fs::create_directory(nach);
    } else if (fs::is_regular_file(art)) {
      KopiereDatei(it->path().string(), nach.string());
    } else {
      throw std::runtime_error(
          Format(_("Die Datei %s ist keine gewoEhnliche Datei und wird nicht kopiert."), {it->path().string()}));
    }
  }
}

// The link that a copy into the existing folder would write through or
// replace, if any: the target itself or an entry at a path of the source.
std::optional<std::string> verknuepfungImZiel(const fs::path& quelle, const fs::path& ziel) {
  std::error_code fehler;
  if (fs::is_symlink(fs::symlink_status(ziel, fehler))) return ziel.string();
  for (auto it = fs::recursive_directory_iterator(quelle); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path nach = ziel / it->path().lexically_relative(quelle);
    if (fs::is_symlink(fs::symlink_status(nach, fehler))) return nach.string();
  }
  return std::nullopt;
}

}  // namespace

void KopiereOrdner(const std::string& quelle, const std::string& ziel) {
  // A copy that was killed, for whatever name, left its folder there.
  EntferneVerwaisteTempordnerIn(fs::path(ziel).parent_path().string());
  TTempOrdner neu(ziel);
  kopiereBaum(quelle, neu.Pfad());
  neu.SetzeEin();
}

bool ExportiereOrdner(const std::string& quelle, const std::string& ziel) {
  std::error_code fehler;
  if (!fs::exists(fs::symlink_status(ziel, fehler))) {
    KopiereOrdner(quelle, ziel);
    return true;
  }
  if (const std::optional<std::string> verknuepfung = verknuepfungImZiel(quelle, ziel))
    VerweigereVerknuepfung(*verknuepfung);
  if (!fs::is_directory(ziel, fehler))
    throw std::runtime_error(Format(_("%s ist kein Ordner; das Projekt wird nicht dorthin exportiert."), {ziel}));
  if (!fs::is_empty(ziel, fehler) &&
      MeldungsDialog(Format(_("Der Ordner %s existiert bereits und ist nicht leer.\r\nSollen seine Dateien durch die "
                              "des Projekts ersetzt werden?"),
                            {ziel}),
                     mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
    return false;
  kopiereBaum(quelle, ziel);
  return true;
}

std::string FreierImportname(const std::string& projektpfad, const std::string& name) {
  // Free of files and folders alike: the copy needs the name for a folder.
  std::error_code fehler;
  std::string kandidat = name;
  for (int nummer = 1; fs::exists(FileHelper::CombinePath(projektpfad, kandidat), fehler); ++nummer)
    kandidat = name + std::to_string(nummer);
  return kandidat;
}
