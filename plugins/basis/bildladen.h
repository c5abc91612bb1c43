// bildladen.h: pictures of the scheme drawing from the program's picture
// folders, with the fallback of a picture the folder lacks.
#pragma once

#include <memory>
#include <string>

#include "foundation/komponenten/zeichnen.h"

// The picture file through the installed drawing backend; nullptr without
// one or when the file cannot be read.
std::unique_ptr<TBild> LadeBilddatei(const std::string& datei);
// A picture compiled into a library; this build has none, so nullptr
// (logged).
std::unique_ptr<TBild> LadeBildressource(const std::string& name);
// The file when it exists, else the picture resource `ressource`; a file
// missing is logged once per file.
std::unique_ptr<TBild> LadeBildOderRessource(const std::string& datei, const std::string& ressource);
bool BilddateiVorhanden(const std::string& datei);
// Logs the picture file as missing, once per file.
void MeldeFehlendeBilddatei(const std::string& datei);
