// projektverwaltungulvi.h: the import of the building project's and the
// planner's addresses from the project file of the online shop Ulvi.
//
// The shop's project file ("*.pri") holds lines "key|value" under INI
// section lines; it is read as an INI file after the first "|" of each line
// became "=".
#pragma once

#include <string>

class Projekt;

class ProjektverwaltungUlvi {
 public:
  // The shop project file for the program's first argument: the first
  // "*.pri" of the folder of the file it names, or of the folder above when
  // that folder is called "Ulvi" (letter case ignored); empty when there is
  // none or the argument names no file.
  static std::string FindeProjektdatei(const std::string& argument);
  // Copies the addresses of the shop project file found for the argument
  // into the project's building project and planner, clears both countries
  // and keeps every other field; nothing without a project or a file. The
  // INI form of the file is left as "tempri.ini" in the temporary folder; when
  // it cannot be written, an error names the shop file and nothing changes.
  static void UebernehmeProjektdaten(Projekt* projekt, const std::string& argument);
};
