/*
 * Converts the measured-data path between UTF-8 and its fixed Windows-1252 field.
 */
#include "foundation/anlagen/importsaetze.h"

#include <algorithm>
#include <cstring>

#include "foundation/kern/cp1252.h"

namespace {
constexpr size_t MaxPfadlaenge = sizeof(TImportPfad::Zeichen) - 1;
}  // namespace

std::string TImportPfad::str() const {
  return Cp1252ZuUtf8(std::string_view(Zeichen, strnlen(Zeichen, MaxPfadlaenge)));
}

void TImportPfad::setze(std::string_view utf8) {
  // Converted before the cut, so the limit counts Windows-1252 bytes, not UTF-8 bytes.
  const std::string bytes = Utf8ZuCp1252(utf8);
  // Clears a longer old path's tail; byte 500 stays zero as terminator.
  std::memset(Zeichen, 0, sizeof Zeichen);
  std::memcpy(Zeichen, bytes.data(), std::min(bytes.size(), MaxPfadlaenge));
}
