// projektmanager.h: the projects of the program and their two files.
//
// A project is a folder directly below the projects folder holding
// "project.ini" (simulation settings, open variants, curve selections, the
// presets flag) and "projectdata.prj" (contacts and comment), and beside them
// the variant files (".var") with their result files. The one ProjektManager
// of the program knows the current project, creates, opens, saves, closes
// and adopts projects, and keeps the list of recently used projects in the
// section "LetzteProjekte" of the program INI.
//
// Paths are full paths; a project's folder is kept without a trailing '/'.
// Folder paths compare ignoring letter case and a trailing '/'.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/einstellungen/projekt.h"

class TVariante;

class ProjektManager {
 public:
  // `projektordner` is the setting that names the projects folder (the
  // paths record's Projektpfad): referenced, not copied, so a changed
  // setting counts at once; it must outlive the manager. Removes the
  // temporary folders that killed imports left there and reads the recent
  // list; no project is current.
  explicit ProjektManager(const std::string& projektordner);
  ~ProjektManager();
  ProjektManager(const ProjektManager&) = delete;
  ProjektManager& operator=(const ProjektManager&) = delete;

  std::string Projektordner() const { return m_projektordner; }
  // The current project, owned by the manager; nullptr when there is none.
  Projekt* AktuellesProjekt() const { return m_projekt.get(); }

  // A fresh project named NeuerProjektname of the translated "Projekt" in
  // the projects folder; its folder is not made. Owned by the caller.
  std::unique_ptr<Projekt> NeuesProjekt() const;
  // base + " " + n for the first n from 1 whose folder does not exist in
  // the projects folder; never the bare base ("Projekt 2" beside
  // "Projekt 1" and "Projekt 3").
  std::string NeuerProjektname(const std::string& basis) const;
  // Copies the project into the current one (made when there is none) and
  // puts its folder at the head of the recent list (LetzteProjekteFuehren).
  void SetzeProjekt(const Projekt& projekt);
  // Reads the project of the folder (named after it) and makes it current;
  // its folder goes to the head of the recent list. The caller has checked
  // IstProjektVerzeichnis. A file that cannot be read raises QuelException
  // and leaves the current project as it was.
  void OeffneProjekt(const std::string& ordner);
  // Saves the current project: each given variant first (in list order;
  // not with `variantenSpeichern` false, when the caller has settled which
  // to save), then both project files, "project.ini" listing the given
  // variants (none: "count" 0). Without a current project nothing happens;
  // when its folder is gone, the error "Die Projekt-Ini-Datei kann nicht
  // erstellt werden!" is shown and nothing is written.
  void SpeichereProjekt(const std::vector<TVariante*>* varianten, bool variantenSpeichern = true);
  void SchliesseProjekt() { m_projekt.reset(); }
  // Turns a folder of variant files into a project: both project files are
  // written for a fresh project named after the folder, listing every
  // ".var" file of the folder by name. The current project stays.
  void MacheZuProjekt(const std::string& ordner);

  // True when both project files exist in the folder.
  static bool IstProjektVerzeichnis(const std::string& ordner);
  bool IstAktuellesProjekt(const std::string& ordner) const;
  // The project folders among the entries of the projects folder, sorted by
  // name, without the temporary folders of copies; empty when the projects
  // folder does not exist.
  std::vector<std::string> ProjektVerzeichnisse() const;
  bool HatProjekte() const { return !ProjektVerzeichnisse().empty(); }
  // The folder name of the project the start dialog offers: the most recent
  // entry of the recent list that is still a project of the projects
  // folder, else the first of ProjektVerzeichnisse; empty when there is none.
  std::string StartProjektname() const;

  // Recent projects: full folder paths, most recent first, at most ten, no
  // folder twice. Every change is stored at once.
  static constexpr size_t MaxLetzteProjekte = 10;
  const std::vector<std::string>& LetzteProjekte() const { return m_letzte; }
  void FuegeLetztesProjektHinzu(const std::string& ordner);
  // Removes the folder when it is in the list (and only then stores it).
  void EntferneLetztesProjekt(const std::string& ordner);
  void LoescheLetzteProjekte();
  // Drops (and stores the removal of) every entry that is no project
  // folder, then returns a copy of the list.
  std::vector<std::string> GueltigeLetzteProjekte();
  void LeseLetzteProjekte();
  void SpeichereLetzteProjekte() const;

  // "project.ini" in the project's folder. Reading takes the simulation
  // settings with their defaults (a missing file reads as all defaults),
  // the curve selections and the presets flag. Writing replaces the
  // sections "Simulation", "Variants", "Grafikauswahl" and
  // "VorgabenVerwalten" and the key "ProgVariante" of "Default", keeps
  // every other key (the default weather of "Default") and section, and
  // replaces the file as a whole only once it is complete.
  static void LeseProjektIni(Projekt& projekt);
  void SchreibeProjektIni(const Projekt& projekt, const std::vector<std::string>* varianten) const;
  // "projectdata.prj" in the project's folder: 72 fixed lines of contacts
  // and labels, then one "Memo" line per comment line. Missing keys read as
  // empty texts; a file larger than MaxProjektdatenGroesse is refused with
  // QuelException before the project is changed.
  static constexpr size_t MaxProjektdatenGroesse = size_t{1} << 20;  // [bytes]
  static void LeseProjektdaten(Projekt& projekt);
  static void SchreibeProjektdaten(const Projekt& projekt);
  // What the two writers above write.
  std::string ProjektIniText(const Projekt& projekt, const std::vector<std::string>* varianten) const;
  static std::string ProjektdatenText(const Projekt& projekt);

  // Both project files as one pair: after a kill or a full disk the folder
  // holds the old pair or the new one, never one file of each. Each new file
  // first waits complete under its name followed by ".quelpaar", the data
  // before the index; the waiting index marks the new pair as whole, and
  // only then are the files renamed into place, the data first.
  // VollendeProjektspeicherung, which reading and the next save run first,
  // finishes such a pair, or drops waiting data that has no index. Throws
  // std::runtime_error naming a file that cannot be written (or is a link).
  void SchreibeProjektdateien(const Projekt& projekt, const std::vector<std::string>* varianten) const;
  static void VollendeProjektspeicherung(const std::string& ordner);

  // The user mode written as "ProgVariante" (2 standard, 3 expert); the
  // main window sets it from its menu "Ich bin ein Experte".
  int32_t ProgVariante = 2;
  // Whether opening and taking a project put it into the recent list; off
  // while the program works on a shop project.
  bool LetzteProjekteFuehren = true;

 private:
  const std::string& m_projektordner;
  std::unique_ptr<Projekt> m_projekt;
  std::vector<std::string> m_letzte;
};

// The names of the two project files.
inline constexpr const char* ProjektIniName = "project.ini";
inline constexpr const char* ProjektdatenName = "projectdata.prj";
