// textzeilen.h: walking the lines of a text read as a whole, and telling
// texts that need no conversion between Windows-1252 and UTF-8.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// True when every byte is ASCII, which both character sets write alike.
inline bool NurAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Calls `zeile(anfang, laenge)` for each line of the text, without its line
// end (CR LF, LF or CR); a line end at the very end starts no further line.
// Stops when `zeile` answers false.
template <typename F>
void JedeTextzeile(std::string_view text, F&& zeile) {
  size_t anfang = 0;
  while (anfang < text.size()) {
    const size_t ende = text.find_first_of("\r\n", anfang);
    if (ende == std::string_view::npos) {
      zeile(anfang, text.size() - anfang);
      return;
    }
    if (!zeile(anfang, ende - anfang)) return;
    anfang = ende + (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1);
  }
}
