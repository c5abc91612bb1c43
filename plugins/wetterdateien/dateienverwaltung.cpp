/*
 * Keeps one catalogue per folder and hands out its lines, so that files are read only when the
 * catalogue is out of date. LeseKatalog asks leseAktuell for a catalogue that passes
 * KatalogAktuell; failing that, ErzeugeKatalog builds one from the lines KatalogZeile gives in the
 * derived class, and it is read back. Reading and writing try the same two places in the same
 * order, first beside the files, then in the cache. The file list from dateien is the measure for
 * both building and checking.
 */
#include "plugins/wetterdateien/dateienverwaltung.h"

#include <algorithm>
#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/ordnerliste.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/wetterdateien/dosdatum.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> nichtLeer(std::vector<std::string> zeilen) {
  // KatalogAktuell compares the number of lines with the number of files, so a blank line would
  // make a good catalogue look outdated.
  std::erase_if(zeilen, [](const std::string& z) { return Trim(z).empty(); });
  return zeilen;
}

}  // namespace

TDateienverwaltung::TDateienverwaltung(std::string katalogname, std::vector<std::string> endungen, int feldOrdner,
                                       int feldName, int feldAlter)
    : m_katalogname(std::move(katalogname)),
      m_endungen(std::move(endungen)),
      m_feldOrdner(feldOrdner),
      m_feldName(feldName),
      m_feldAlter(feldAlter) {}

std::string TDateienverwaltung::Katalogdatei(const std::string& ordner) const {
  return MitPfadtrenner(ordner) + m_katalogname;
}

std::string TDateienverwaltung::Ersatzkatalogdatei(const std::string& ordner) const {
  // The folder's whole path goes into the file name, since the catalogues of many folders share
  // this one directory.
  return MitPfadtrenner(Pfade().Temppfad) + "kataloge/" + GueltigerDateiname(OhnePfadtrenner(ordner)) + "_" + m_katalogname;
}

std::vector<std::string> TDateienverwaltung::dateien(const std::string& ordner) const {
  std::vector<std::string> namen;
  // With an error code the query does not throw; an entry that cannot be examined is simply left
  // out.
  std::error_code fehler;
  for (const std::string& endung : m_endungen)
    for (const TDateiEintrag& e : ListeDateien(ordner, endung, false))
      if (fs::is_regular_file(MitPfadtrenner(ordner) + e.Name, fehler)) namen.push_back(e.Name);
  return namen;
}

bool TDateienverwaltung::ErzeugeKatalog(const std::string& ordner) {
  std::string inhalt;
  for (const std::string& name : dateien(ordner)) {
    const std::string zeile = KatalogZeile(MitPfadtrenner(ordner) + name);
    if (!zeile.empty()) inhalt += zeile + "\r\n";
  }
  // The cache is used only when writing beside the files throws; the first success ends the loop.
  for (const std::string& datei : {Katalogdatei(ordner), Ersatzkatalogdatei(ordner)}) {
    try {
      // Needed for the cache, whose directory may not exist yet.
      fs::create_directories(fs::path(datei).parent_path());
      SchreibeDateiSicher(datei, inhalt);
      return true;
    } catch (const std::exception&) {
      // not writable here: the next place
    }
  }
  return false;
}

bool TDateienverwaltung::KatalogAktuell(const std::vector<std::string>& zeilen, const std::string& ordner,
                                        bool vollePruefung) const {
  const std::vector<std::string> namen = dateien(ordner);
  // Three files against two lines is outdated. A folder without files never counts as current,
  // even with an empty catalogue.
  if (namen.empty() || namen.size() != zeilen.size()) return false;
  // The quick check ends here, so a file replaced or renamed with the count unchanged is noticed
  // only by the full check.
  if (!vollePruefung) return true;
  const std::string basis = OhnePfadtrenner(ordner);
  for (const std::string& zeile : zeilen) {
    // LiesFeld counts fields from 1, the members from 0.
    const std::string name = LiesFeld(zeile, m_feldName + 1, '\t');
    if (!GleichOhneGross(LiesFeld(zeile, m_feldOrdner + 1, '\t'), basis)) return false;
    if (std::find(namen.begin(), namen.end(), name) == namen.end()) return false;
    int32_t alter = 0;
    // A time field that is no whole number counts as outdated, just as a different time does.
    if (!LiesGanzzahl(Trim(LiesFeld(zeile, m_feldAlter + 1, '\t')), alter) ||
        alter != DosDateiZeit(MitPfadtrenner(ordner) + name))
      return false;
  }
  return true;
}

bool TDateienverwaltung::leseAktuell(const std::string& ordner, bool vollePruefung,
                                     std::vector<std::string>& zeilen) const {
  std::error_code fehler;
  for (const std::string& datei : {Katalogdatei(ordner), Ersatzkatalogdatei(ordner)}) {
    if (!fs::is_regular_file(datei, fehler)) continue;
    // Replaces the lines of the place tried before. After a return of false, `zeilen` may still
    // hold a rejected catalogue, so callers must not use it then.
    zeilen = nichtLeer(LeseZeilen(datei));
    if (KatalogAktuell(zeilen, ordner, vollePruefung)) return true;
  }
  return false;
}

void TDateienverwaltung::LeseKatalog(const std::string& ordner, std::vector<std::string>& liste, bool vollePruefung) {
  // A folder without such files (one that only holds folders) needs no catalogue.
  if (dateien(ordner).empty()) return;
  std::vector<std::string> zeilen;
  if (!leseAktuell(ordner, vollePruefung, zeilen)) {
    // Only a catalogue that could be written nowhere is reported to the user.
    if (!ErzeugeKatalog(ordner)) {
      MeldungsDialog(_("Fehler beim Erzeugen der Tabelle ") + m_katalogname, mtError, mbOKOnly, 0, mbOK);
      return;
    }
    // A folder whose files all fail to read stays without a current catalogue.
    if (!leseAktuell(ordner, false, zeilen)) zeilen.clear();
  }
  const std::string basis = OhnePfadtrenner(ordner);
  // Appends without clearing `liste`, which lets LeseKataloge gather many folders in one list.
  for (std::string& zeile : zeilen) liste.push_back(zeile + "\t" + basis);
}

void TDateienverwaltung::LeseKataloge(const std::string& ordner, std::vector<std::string>& liste,
                                      bool vollePruefung) {
  // A folder that fails ends only its own LeseKatalog call; the remaining folders are still read.
  for (const std::string& o : ListeOrdnerRekursiv(MitPfadtrenner(ordner))) LeseKatalog(o, liste, vollePruefung);
}

void TDateienverwaltung::PruefeKataloge(const std::string& ordner) {
  for (const std::string& o : ListeOrdnerRekursiv(MitPfadtrenner(ordner))) {
    std::vector<std::string> zeilen;
    std::error_code fehler;
    const bool vorhanden = fs::is_regular_file(Katalogdatei(o), fehler) || fs::is_regular_file(Ersatzkatalogdatei(o), fehler);
    // Folders without any catalogue are left alone; LeseKatalog makes theirs on first use. One
    // current catalogue in either place is enough, and a failed rebuild gives no message.
    if (vorhanden && !leseAktuell(o, true, zeilen)) ErzeugeKatalog(o);
  }
}
