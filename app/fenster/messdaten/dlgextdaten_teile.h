// dlgextdaten_teile.h: what the parts of the measured-data wizard share: its
// two kinds of message and the test whether a file is there.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "foundation/kern/meldungen.h"

namespace messdatenform {

inline void Information(const std::string& text) { MeldungsDialog(text, mtInformation, mbOKOnly, 0, mbOK); }
inline void Fehler(const std::string& text) { MeldungsDialog(text, mtError, mbOKOnly, 0, mbOK); }

inline bool existiert(const std::string& pfad) {
  std::error_code fehler;
  return !pfad.empty() && std::filesystem::is_regular_file(pfad, fehler);
}

}  // namespace messdatenform
