#include "app/bibliotheken/bibtodatei.h"

#include <filesystem>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"

namespace fs = std::filesystem;

void TBibTodatei::SetzeKomdatei(const std::string& datei) {
  Komdatei = datei;
  Komordner = MitPfadtrenner(fs::path(datei).parent_path().string());
}

void TBibTodatei::Vorbereiten() {
  std::error_code fehler;
  if (!fs::is_regular_file(Komdatei, fehler)) {
    ZeigeNachricht(_("waEhle eine reale *.kom Datei aus."));
    return;
  }
  Zieldatei = Komordner + "komdateien.txt";
  // Made empty when nothing has the name; a link there is neither followed
  // nor replaced.
  if (!fs::exists(fs::symlink_status(Zieldatei, fehler))) SchreibeDateiSicher(Zieldatei, "");
}
