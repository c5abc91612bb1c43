// projektordner.h: copying, naming and checking project folders for the
// export, import, renaming and deleting of projects.
#pragma once

#include <string>

// True when `pfad` is `ordner` or lies below it. Both are compared as
// absolute paths with "." and ".." resolved and the links of their existing
// parts followed, so that no spelling of a folder escapes the test.
bool LiegtInnerhalb(const std::string& pfad, const std::string& ordner);

// Copies the folder with all its sub-folders to `ziel`, which must not
// exist: the copy is made in a temporary folder beside it and takes the
// target's name only when it is whole, so a copy that fails leaves nothing;
// the temporary folders that killed copies left beside it are removed first.
// Links are copied as links and never followed, so nothing outside the
// folder is copied. A FIFO, device or socket in the source is refused.
// Raises std::runtime_error (or std::filesystem::filesystem_error) naming
// the file.
void KopiereOrdner(const std::string& quelle, const std::string& ziel);

// The export of a project folder to `ziel`. A new target is made as
// KopiereOrdner does. An existing one that holds anything is replaced only
// when the user agrees (the question goes through MeldungsDialog; false,
// nothing written, when the answer is No); its files are then replaced one
// by one, each through a temporary file. A link at the target or at any
// path the copy would write is refused before anything is written and left
// as it is. Errors as for KopiereOrdner.
bool ExportiereOrdner(const std::string& quelle, const std::string& ziel);

// The name under which a folder of that name is stored in the projects
// folder: the name itself while no such folder exists, else the name followed
// directly by the first free number from 1 ("Haus1", "Haus2", ...).
std::string FreierImportname(const std::string& projektpfad, const std::string& name);
