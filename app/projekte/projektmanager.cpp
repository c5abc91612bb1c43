/*
 * Keeps one current project in memory with the list of recent folders beside it, and ties both to
 * files on disk. Opening fills a separate record, settles an interrupted save, reads the two
 * project files and then swaps the record in. Saving collects the variants' file names and hands
 * them with the record to SchreibeProjektdateien. Opening and taking a project both end in
 * FuegeLetztesProjektHinzu, and the methods that edit the recent list write it to the program INI
 * themselves. Whether a folder is a project is decided by its two files alone.
 */
#include "app/projekte/projektmanager.h"

#include <algorithm>
#include <filesystem>

#include "app/projekte/variante.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* SektionLetzteProjekte = "LetzteProjekte";

bool gleicherOrdner(const std::string& a, const std::string& b) {
  return GleichOhneGross(OhnePfadtrenner(a), OhnePfadtrenner(b));
}

// The last component of a folder path, a trailing '/' ignored.
std::string ordnerName(const std::string& ordner) { return fs::path(OhnePfadtrenner(ordner)).filename().string(); }

}  // namespace

ProjektManager::ProjektManager(const std::string& projektordner) : m_projektordner(projektordner) {
  EntferneVerwaisteTempordnerIn(m_projektordner);
  LeseLetzteProjekte();
}

ProjektManager::~ProjektManager() = default;

std::unique_ptr<Projekt> ProjektManager::NeuesProjekt() const {
  auto projekt = std::make_unique<Projekt>();
  projekt->Name = NeuerProjektname(_("Projekt"));
  projekt->Ordner = FileHelper::CombinePath(m_projektordner, projekt->Name);
  return projekt;
}

// The name is found free but not reserved: until the caller makes the folder, a second call
// returns the same one. is_directory answers false on an error, so the search also ends when the
// projects folder cannot be read.
std::string ProjektManager::NeuerProjektname(const std::string& basis) const {
  std::error_code fehler;
  for (int n = 1;; ++n) {
    std::string name = basis + " " + std::to_string(n);
    if (!fs::is_directory(FileHelper::CombinePath(m_projektordner, name), fehler)) return name;
  }
}

// Copies into the existing record when there is one, so a pointer from AktuellesProjekt stays
// valid here. OeffneProjekt replaces the record instead, which leaves such a pointer dangling.
void ProjektManager::SetzeProjekt(const Projekt& projekt) {
  if (!m_projekt) m_projekt = std::make_unique<Projekt>();
  projekt.KopiereNach(m_projekt.get());
  if (LetzteProjekteFuehren) FuegeLetztesProjektHinzu(m_projekt->Ordner);
}

void ProjektManager::OeffneProjekt(const std::string& ordner) {
  // Read into a fresh record first, so that a damaged file keeps the
  // current project.
  auto projekt = std::make_unique<Projekt>();
  projekt->Name = ordnerName(ordner);
  projekt->Ordner = OhnePfadtrenner(ordner);
  // Must run before both reads: a save that was cut off may still have its new files waiting, and
  // reading first could take an outdated or mixed pair.
  VollendeProjektspeicherung(projekt->Ordner);
  LeseProjektIni(*projekt);
  LeseProjektdaten(*projekt);
  // Reached only when neither read has thrown. The recent list then gets m_projekt->Ordner,
  // without a trailing separator, not the text the caller passed.
  m_projekt = std::move(projekt);
  if (LetzteProjekteFuehren) FuegeLetztesProjektHinzu(m_projekt->Ordner);
}

void ProjektManager::SpeichereProjekt(const std::vector<TVariante*>* varianten, bool variantenSpeichern) {
  if (!m_projekt) return;
  std::error_code fehler;
  if (!fs::is_directory(m_projekt->Ordner, fehler)) {
    MeldungsDialog(_("Die Projekt-Ini-Datei kann nicht erstellt werden!"), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  std::vector<std::string> namen;
  if (varianten != nullptr) {
    for (TVariante* variante : *varianten) {
      if (variante == nullptr) continue;
      // The file name is read after the update, so the index lists the name the variant holds once
      // it is saved.
      if (variantenSpeichern) variante->AktualisiereVariantenDatei();
      namen.push_back(variante->Variantendatei());
    }
  }
  SchreibeProjektdateien(*m_projekt, varianten != nullptr ? &namen : nullptr);
}

// Works on a local record and touches neither m_projekt nor the recent list. A folder without
// variants gives an empty list, not a null one, and the type check leaves out a sub-folder whose
// name ends in ".var".
void ProjektManager::MacheZuProjekt(const std::string& ordner) {
  Projekt projekt;
  projekt.Name = ordnerName(ordner);
  projekt.Ordner = OhnePfadtrenner(ordner);
  std::vector<std::string> varianten;
  std::error_code fehler;
  for (const TDateiEintrag& eintrag : ListeDateien(projekt.Ordner, "var", false))
    if (fs::is_regular_file(FileHelper::CombinePath(projekt.Ordner, eintrag.Name), fehler))
      varianten.push_back(eintrag.Name);
  SchreibeProjektdateien(projekt, &varianten);
}

bool ProjektManager::IstProjektVerzeichnis(const std::string& ordner) {
  std::error_code fehler;
  return fs::exists(FileHelper::CombinePath(ordner, ProjektdatenName), fehler) &&
         fs::exists(FileHelper::CombinePath(ordner, ProjektIniName), fehler);
}

bool ProjektManager::IstAktuellesProjekt(const std::string& ordner) const {
  return m_projekt && gleicherOrdner(m_projekt->Ordner, ordner);
}

std::vector<std::string> ProjektManager::ProjektVerzeichnisse() const {
  std::vector<std::string> ordner;
  std::error_code fehler;
  // With the error code a missing folder yields the end iterator, so the loop is skipped and
  // nothing is thrown.
  for (const fs::directory_entry& eintrag : fs::directory_iterator(m_projektordner, fehler)) {
    const std::string name = eintrag.path().filename().string();
    // A copy in progress (or one a killed import left) is no project.
    if (IstTempname(name)) continue;
    const std::string pfad = FileHelper::CombinePath(m_projektordner, name);
    if (IstProjektVerzeichnis(pfad)) ordner.push_back(pfad);
  }
  // Directory iteration has no fixed order, and StartProjektname takes the first entry. Names
  // compare character by character, so "Projekt 10" comes before "Projekt 2".
  std::sort(ordner.begin(), ordner.end());
  return ordner;
}

std::string ProjektManager::StartProjektname() const {
  // Only a project of the projects folder can be offered: the start dialog
  // opens the offered name there.
  for (const std::string& eintrag : m_letzte) {
    // The separator has to go first: parent_path of "/p/Haus/" is "/p/Haus", while that of
    // "/p/Haus" is "/p".
    const std::string darueber = fs::path(OhnePfadtrenner(eintrag)).parent_path().string();
    if (gleicherOrdner(darueber, m_projektordner) && IstProjektVerzeichnis(eintrag)) return ordnerName(eintrag);
  }
  const std::vector<std::string> projekte = ProjektVerzeichnisse();
  return projekte.empty() ? std::string() : ordnerName(projekte.front());
}

void ProjektManager::FuegeLetztesProjektHinzu(const std::string& ordner) {
  // Erasing before inserting moves a known folder to the front instead of listing it twice. With
  // ten entries, a known folder gives nine and then ten again; a new one gives eleven, and the
  // last, the oldest, is cut.
  std::erase_if(m_letzte, [&](const std::string& e) { return gleicherOrdner(e, ordner); });
  m_letzte.insert(m_letzte.begin(), ordner);
  if (m_letzte.size() > MaxLetzteProjekte) m_letzte.resize(MaxLetzteProjekte);
  SpeichereLetzteProjekte();
}

void ProjektManager::EntferneLetztesProjekt(const std::string& ordner) {
  if (std::erase_if(m_letzte, [&](const std::string& e) { return gleicherOrdner(e, ordner); }) > 0)
    SpeichereLetzteProjekte();
}

void ProjektManager::LoescheLetzteProjekte() {
  m_letzte.clear();
  SpeichereLetzteProjekte();
}

std::vector<std::string> ProjektManager::GueltigeLetzteProjekte() {
  // Runs backwards so that erasing entry i shifts only entries already checked. The test compares
  // before it decrements, because i >= 0 would always hold for an unsigned index.
  for (size_t i = m_letzte.size(); i-- > 0;) {
    if (IstProjektVerzeichnis(m_letzte[i])) continue;
    m_letzte.erase(m_letzte.begin() + static_cast<std::ptrdiff_t>(i));
    SpeichereLetzteProjekte();
  }
  return m_letzte;
}

void ProjektManager::LeseLetzteProjekte() {
  m_letzte.clear();
  // The order of the keys becomes the order of the list; their names are not used. No limit
  // applies here: a longer section is cut at the next FuegeLetztesProjektHinzu.
  const TIniDatei ini(ProgrammIniDatei());
  for (const std::string& schluessel : ini.LiesSchluessel(SektionLetzteProjekte))
    m_letzte.push_back(ini.LiesString(SektionLetzteProjekte, schluessel, ""));
}

void ProjektManager::SpeichereLetzteProjekte() const {
  TIniDatei ini(ProgrammIniDatei());
  // Without this a shorter list would leave old keys behind: after going from three entries to
  // two, key "2" would survive and be read back.
  ini.LoescheSektion(SektionLetzteProjekte);
  for (size_t i = 0; i < m_letzte.size(); ++i)
    ini.SchreibeString(SektionLetzteProjekte, std::to_string(i), m_letzte[i]);
}
