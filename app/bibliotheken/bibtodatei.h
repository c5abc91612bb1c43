// bibtodatei.h: the text file into which the data of chosen component files
// are written.
#pragma once

#include <string>

class TBibTodatei {
 public:
  // The chosen component file and its folder (with a trailing delimiter).
  void SetzeKomdatei(const std::string& datei);
  // With an existing component file: the target is "komdateien.txt" of its
  // folder, created empty when missing. Otherwise the message
  // "waEhle eine reale *.kom Datei aus." and no target.
  void Vorbereiten();

  std::string Zieldatei;
  std::string Komordner;
  std::string Komdatei;
};
