// projektordner.h: copying, naming and checking project folders for the
// export, import, renaming and deleting of projects.
#pragma once

#include <string>

// True when `pfad` is `ordner` or lies below it. Both are compared as
// absolute paths with "." and ".." resolved and the links of their existing
// parts followed, so that no spelling of a folder escapes the test.
bool LiegtInnerhalb(const std::string& pfad, const std::string& ordner);

// Copies the folder with all its sub-folders to `ziel`, creating folders as
// needed and replacing files of the same name. Links are copied as links and
// never followed, so nothing outside the folder is copied. Raises
// std::filesystem::filesystem_error.
void KopiereOrdner(const std::string& quelle, const std::string& ziel);

// The name under which a folder of that name is stored in the projects
// folder: the name itself while no such folder exists, else the name followed
// directly by the first free number from 1 ("Haus1", "Haus2", ...).
std::string FreierImportname(const std::string& projektpfad, const std::string& name);
