// pictavodateien.h: the files that the roof-planning program Pictavo and
// this program exchange for one roof area of a project.
//
// All of them lie inside the project folder, so that exporting, importing
// and deleting a project take them along. Roof areas are counted from 1.
#pragma once

#include <cstdint>
#include <string>

enum class TPictavoDatei {
  Auftrag,            // "Inifile%d.ini": the job settings
  BibliothekThermie,  // "LibfileThermie%d.ini": the library of thermal modules
  BibliothekPV,       // "LibfilePV%d.ini": the library of photovoltaic modules
  Planung,            // "DachflaEche%d.fpl": Pictavo's own planning document
  BildVor,            // "DachflaEche%d_vor.jpg": the roof photo before planning
  BildNach,           // "DachflaEche%d_nach.jpg": the roof photo with the modules
  Ergebnis,           // "DachflaEche%d.xml": the roof result
};

// The name of that file of roof area `dachflaeche`, without a folder.
std::string PictavoDateiname(TPictavoDatei datei, int32_t dachflaeche);
// The path of that file in the project folder (with or without a trailing
// '/'); empty without a project folder, so that no file of a roof area is
// ever looked for in the current folder or the root folder.
std::string PictavoDateipfad(const std::string& projektordner, TPictavoDatei datei, int32_t dachflaeche);
