// version.h: the version of each deliverable, compiled into it.
//
// Every library and the program register their file name, version and
// description once when they are loaded (the build generates that call);
// DateiVersion answers for any registered file.
#pragma once

#include <string>

struct TDateiVersion {
  std::string FileVersion;  // "5.0.3.12"
  std::string Major, Minor, Release, Build;
  std::string FileDescription;
};

// Registers a deliverable; returns true so it can initialise a static.
bool RegistriereDateiVersion(const char* dateiname, const char* version, const char* beschreibung);

// The version of the file (its name without folder is looked up); all fields
// empty for a file that registered nothing.
TDateiVersion DateiVersion(const std::string& dateiname);
std::string DateiVersionText(const std::string& dateiname);
