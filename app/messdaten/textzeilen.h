// textzeilen.h: walking the lines of a text read as a whole, and telling
// texts that need no conversion between Windows-1252 and UTF-8.
#pragma once

#include <algorithm>
#include <cstddef>
#include <istream>
#include <string>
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

// The same for the rest of a stream, read in pieces of `stueck` bytes so that
// a large file is never whole in memory: calls `zeile(text)` for each line.
// A line longer than a piece is gathered whole. Stops when `zeile` answers
// false.
template <typename F>
void JedeZeileDesStroms(std::istream& ein, F&& zeile, size_t stueck = size_t{1} << 20) {
  std::string puffer;
  bool weiter = true;
  const auto zeilenVon = [&](std::string_view text) {
    JedeTextzeile(text, [&](size_t anfang, size_t laenge) { return weiter = zeile(text.substr(anfang, laenge)); });
  };
  for (;;) {
    const size_t alt = puffer.size();
    puffer.resize(alt + stueck);
    ein.read(puffer.data() + alt, static_cast<std::streamsize>(stueck));
    puffer.resize(alt + static_cast<size_t>(ein.gcount()));
    if (!ein) break;
    // The lines up to the last line end go now; a CR at the very end waits
    // for the next piece, which may begin with its LF. What is left over
    // holds no line end but such a CR, so only the new bytes are searched.
    const size_t von = alt == 0 ? 0 : alt - 1;
    const auto letztesEnde = [&](size_t bis) {
      const size_t e = std::string_view(puffer).substr(von, bis - von).find_last_of("\r\n");
      return e == std::string_view::npos ? e : von + e;
    };
    size_t ende = letztesEnde(puffer.size());
    if (ende != std::string::npos && ende + 1 == puffer.size() && puffer[ende] == '\r') ende = letztesEnde(ende);
    if (ende == std::string::npos) continue;
    zeilenVon(std::string_view(puffer).substr(0, ende + 1));
    if (!weiter) return;
    puffer.erase(0, ende + 1);
  }
  zeilenVon(puffer);
}
