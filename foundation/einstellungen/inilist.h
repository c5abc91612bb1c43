// inilist.h: the recent-projects list and the working folders and start
// options kept with it in the program INI.
//
// The items are project folder names relative to the projects folder, newest
// first. The main window owns one list, reads it when it is created and
// writes it when it closes and after the paths dialog; it shows the items in
// its menu and rebuilds that menu after NeuerEintrag. The language and the
// preferred product types read and written with the list live in the paths
// record (`Sprache`, `Vorzugstypen`).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TINIList {
 public:
  std::vector<std::string> Eintraege;
  int32_t MaxEintraege = 5;
  std::string MeteoPfadFeld;    // [meteo] path
  std::string ProjektPfad;      // [Paths] project
  std::string ProfilPfad;       // [Paths] profiles
  std::string KomponentenPfad;  // [Paths] component
  bool Tipps = true;            // [Init] tips
  bool MitNeuemProjekt = true;  // [Init] mitneuemProjekt

  // Reads the folders, falling back on the defaults where a folder is
  // missing: the user's "Projects/", "Profiles/" and "Components/" below
  // Benutzerpfad (the projects folder is made; a missing profile or
  // component folder is reported in one error box), the language (the one chosen at
  // start-up stays when none is stored), the start options
  // and the preferred products, and from the section the entries "History0"
  // to "History4" whose project folder still exists.
  void Laden(const std::string& datei, const std::string& sektion);
  // Replaces the section by the entries ("History" + 0-based number), then
  // writes the folders, the language, the start options and the preferred
  // products. Throws std::runtime_error when the file cannot be written.
  void Speichern(const std::string& datei, const std::string& sektion) const;
  // Puts the project at the top, dropping an equal entry (letter case
  // ignored) and the oldest one beyond MaxEintraege.
  void NeuerEintrag(const std::string& projekt);
};
