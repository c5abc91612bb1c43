#include "foundation/kern/dateifunktionen.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace fs = std::filesystem;

namespace {

bool passtEndung(const std::string& name, const std::string& endung) {
  if (endung == "*") return true;
  const std::string ende = "." + endung;
  return name.size() >= ende.size() && GleichOhneGross(std::string_view(name).substr(name.size() - ende.size()), ende);
}

int64_t aenderungszeit(const fs::directory_entry& eintrag) {
  std::error_code fehler;
  const auto zeit = eintrag.last_write_time(fehler);
  if (fehler) return 0;
  const auto systemzeit = std::chrono::file_clock::to_sys(zeit);
  return std::chrono::duration_cast<std::chrono::seconds>(systemzeit.time_since_epoch()).count();
}

}  // namespace

bool IstDatei(const std::string& pfad) {
  std::error_code fehler;
  return !pfad.empty() && fs::is_regular_file(pfad, fehler);
}

bool IstAusfuehrbareDatei(const std::string& pfad) { return IstDatei(pfad) && ::access(pfad.c_str(), X_OK) == 0; }

std::string NameOhneEndung(const std::string& datei) { return fs::path(datei).stem().string(); }
std::string DateinameOhneEndung(const std::string& datei) { return NameOhneEndung(datei); }

std::string MitPfadtrenner(const std::string& ordner) {
  return !ordner.empty() && ordner.back() == '/' ? ordner : ordner + "/";
}

std::string OhnePfadtrenner(const std::string& ordner) {
  std::string ergebnis = ordner;
  while (ergebnis.size() > 1 && ergebnis.back() == '/') ergebnis.pop_back();
  return ergebnis;
}

bool PruefeVerzeichnis(const std::string& ordner) {
  std::error_code fehler;
  if (fs::is_directory(ordner, fehler)) return true;
  MeldungsDialog(_("Fehler bei den installierten Pfaden!\n\rWenden Sie sich an Ihren Software-Hersteller.") +
                     "\n\r\n\r" + OhnePfadtrenner(ordner) + " ?",
                 mtError, mbOKOnly, 0, mbOK);
  return false;
}

std::string FreierName(const std::string& basis, const std::string& endung, const std::string& ordner,
                       bool mitNummer) {
  const std::string pfad = ordner.empty() ? std::string() : MitPfadtrenner(ordner);
  // A name is at most 255 bytes: the base is cut (never inside a character)
  // to leave room for the extension and a number, so that the name found is
  // the one that is free.
  const std::string teil = Utf8Anfang(basis, MaxDateinamenLaenge - std::min(endung.size() + 10, MaxDateinamenLaenge));
  int nummer = mitNummer ? 1 : 0;
  std::string kandidat = mitNummer ? teil + "1" : teil;
  std::error_code fehler;
  const auto belegt = [&](const std::string& name) {
    return endung.empty() ? fs::is_directory(pfad + name, fehler) : fs::exists(pfad + name + endung, fehler);
  };
  while (belegt(kandidat)) kandidat = teil + std::to_string(++nummer);
  return kandidat + endung;
}

std::string FreierDateiname(const std::string& datei) {
  const fs::path pfad(datei);
  return FreierName(pfad.stem().string(), pfad.extension().string(), pfad.parent_path().string(), true);
}

std::string GueltigerDateiname(const std::string& text) {
  std::string ergebnis;
  ergebnis.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (text.compare(i, 2, "\xC2\xB2") == 0) {  // superscript two, as in "m²"
      ergebnis += '_';
      ++i;
    } else if (std::string_view("\\/:*?\"<>|.&\t\0", 13).find(c) != std::string_view::npos) {  // NUL ends a path
      ergebnis += '_';
    } else {
      ergebnis += c;
    }
  }
  return ergebnis;
}

std::vector<TDateiEintrag> ListeDateien(const std::string& ordner, const std::string& endung, bool mitOrdner) {
  std::vector<TDateiEintrag> eintraege;
  std::error_code fehler;
  for (const fs::directory_entry& eintrag : fs::directory_iterator(ordner, fehler)) {
    const std::string name = eintrag.path().filename().string();
    const bool aufnehmen = endung.empty() ? eintrag.is_directory(fehler) : passtEndung(name, endung);
    if (!aufnehmen) continue;
    eintraege.push_back({mitOrdner ? MitPfadtrenner(ordner) + name : name, aenderungszeit(eintrag)});
  }
  std::sort(eintraege.begin(), eintraege.end(),
            [](const TDateiEintrag& a, const TDateiEintrag& b) { return a.Name < b.Name; });
  return eintraege;
}

void LoescheDateien(const std::string& ordner, const std::string& endung, bool mitOrdner) {
  const std::string basis = OhnePfadtrenner(ordner);
  std::error_code fehler;
  if (fs::is_directory(fs::symlink_status(basis, fehler))) {
    for (const fs::directory_entry& eintrag : fs::directory_iterator(basis, fehler)) {
      const std::string name = eintrag.path().filename().string();
      if (!passtEndung(name, endung)) continue;
      const fs::file_status status = eintrag.symlink_status(fehler);
      if (fs::is_directory(status)) {
        if (mitOrdner && endung == "*") LoescheDateien(eintrag.path().string(), endung, mitOrdner);
        continue;
      }
      std::error_code loeschfehler;
      if (!fs::remove(eintrag.path(), loeschfehler) || loeschfehler)
        MeldungsDialog(Format(_("Datei %s kann nicht geloEscht werden!"), {eintrag.path().string()}), mtInformation,
                       mbOKOnly, 0, mbOK);
    }
  }
  if (!mitOrdner) return;
  std::error_code loeschfehler;
  if (!fs::is_directory(fs::symlink_status(basis, fehler)) || !fs::remove(basis, loeschfehler) || loeschfehler)
    MeldungsDialog(Format(_("Verzeichnis %s kann nicht geloEscht werden!"), {basis}), mtInformation, mbOKOnly, 0,
                   mbOK);
}

std::vector<std::string> LeseZeilen(const std::string& datei) {
  const std::optional<std::string> text = LeseTextdatei(datei);
  return text ? TextZeilen(*text) : std::vector<std::string>();
}
