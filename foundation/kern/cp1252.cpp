#include "foundation/kern/cp1252.h"

#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the upper half equals
// Latin-1.
constexpr char32_t oberhalb80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void alsUtf8(char32_t z, std::string& ziel) {
  if (z < 0x80) {
    ziel += static_cast<char>(z);
  } else if (z < 0x800) {
    ziel += static_cast<char>(0xC0 | (z >> 6));
    ziel += static_cast<char>(0x80 | (z & 0x3F));
  } else {
    ziel += static_cast<char>(0xE0 | (z >> 12));
    ziel += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    ziel += static_cast<char>(0x80 | (z & 0x3F));
  }
}

char alsCp1252(char32_t z) {
  if (z < 0x80 || (z >= 0xA0 && z <= 0xFF)) return static_cast<char>(z);
  for (int i = 0; i < 32; ++i)
    if (oberhalb80[i] == z) return static_cast<char>(0x80 + i);
  return '?';
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 when invalid.
size_t dekodiere(std::string_view text, size_t i, char32_t& z) {
  const auto b = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t c = b(i);
  size_t laenge = 0;
  if (c < 0x80) { z = c; return 1; }
  if ((c & 0xE0) == 0xC0) { laenge = 2; z = c & 0x1F; }
  else if ((c & 0xF0) == 0xE0) { laenge = 3; z = c & 0x0F; }
  else if ((c & 0xF8) == 0xF0) { laenge = 4; z = c & 0x07; }
  else return 0;
  if (i + laenge > text.size()) return 0;
  for (size_t k = 1; k < laenge; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    z = (z << 6) | (b(i + k) & 0x3F);
  }
  constexpr char32_t kleinste[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (z < kleinste[laenge] || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return 0;
  return laenge;
}

}  // namespace

std::string Cp1252ZuUtf8(std::string_view bytes) {
  std::string ergebnis;
  ergebnis.reserve(bytes.size());
  for (char c : bytes) {
    const uint8_t b = static_cast<uint8_t>(c);
    alsUtf8(b >= 0x80 && b < 0xA0 ? oberhalb80[b - 0x80] : b, ergebnis);
  }
  return ergebnis;
}

std::string Utf8ZuCp1252(std::string_view utf8) {
  std::string ergebnis;
  ergebnis.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t z = 0;
    const size_t laenge = dekodiere(utf8, i, z);
    if (laenge == 0) {
      ergebnis += '?';
      ++i;
      continue;
    }
    ergebnis += alsCp1252(z);
    i += laenge;
  }
  return ergebnis;
}
