// fuzzhilfen.h: what the fuzz targets share: message boxes that show nothing,
// and the input's bytes as a file in a folder of the process.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/kern/meldungen.h"

// Records the message boxes of one input instead of showing them; call at the
// start of every input (the first call installs the output).
inline void StilleMeldungen() {
  static TAufzeichnendeMeldungen still;
  static const bool eingerichtet = (SetzeMeldungsAusgabe(&still), true);
  (void)eingerichtet;
  still.Meldungen.clear();
  still.Nachrichten.clear();
}

// A folder of this process (parallel fuzz jobs each have their own), made on
// the first call and removed when the process ends. It lies in memory where
// the system offers that (/dev/shm): the program's savers sync every file.
inline const std::filesystem::path& FuzzOrdner() {
  static const std::filesystem::path ordner = [] {
    std::error_code fehler;
    const std::filesystem::path basis = std::filesystem::is_directory("/dev/shm", fehler)
                                            ? std::filesystem::path("/dev/shm")
                                            : std::filesystem::temp_directory_path();
    const std::filesystem::path p = basis / ("quel-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  // Registered once the path exists, so it runs before the path is destroyed.
  static const bool aufraeumen = (std::atexit([] {
                                   std::error_code fehler;
                                   std::filesystem::remove_all(ordner, fehler);
                                 }),
                                 true);
  (void)aufraeumen;
  return ordner;
}

// Writes the bytes as the file `name` of the folder and returns its path.
inline std::string SchreibeFuzzDatei(const std::string& name, const uint8_t* daten, size_t groesse) {
  const std::string pfad = (FuzzOrdner() / name).string();
  std::ofstream(pfad, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(daten),
                                                                static_cast<std::streamsize>(groesse));
  return pfad;
}
