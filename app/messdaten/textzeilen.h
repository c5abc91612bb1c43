// textzeilen.h: walking the lines of a text read as a whole.
#pragma once

#include <cstddef>
#include <string_view>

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
