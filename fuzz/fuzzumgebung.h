// fuzzumgebung.h: a user of the program inside the fuzz folder, for targets
// whose readers reach the user's settings, data or temporary folder: HOME
// and the XDG folders point into the folder, the paths record names the
// program and a temporary folder there, so that no input touches a real
// user's files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "fuzz/fuzzhilfen.h"

// Call once, from LLVMFuzzerInitialize; answers the user's folder.
inline std::filesystem::path RichteFuzzBenutzerEin() {
  const std::filesystem::path benutzer = FuzzOrdner() / "benutzer";
  const auto setze = [&](const char* variable, const char* ordner) {
    std::filesystem::create_directories(benutzer / ordner);
    setenv(variable, (benutzer / ordner).c_str(), 1);
  };
  setze("HOME", "home");
  setze("XDG_DATA_HOME", "daten");
  setze("XDG_CONFIG_HOME", "einstellungen");
  setze("XDG_CACHE_HOME", "cache");
  unsetenv("XDG_DOCUMENTS_DIR");
  TPfade& pfade = Pfade();
  pfade.Konfigurator.ProgrammName = "Quelvo Pro";
  pfade.Konfigurator.InstallName = "Quelvo";
  std::filesystem::create_directories(benutzer / "temp");
  pfade.Temppfad = (benutzer / "temp").string() + "/";
  return benutzer;
}
