// shortstring.h: the fixed-size text field of binary records: a length byte
// followed by N bytes of Windows-1252 text, unused bytes zero.
//
// It converts to and from UTF-8 and nothing else converts; a length byte read
// from a file is clamped to N, so a damaged record never reads past its field.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/kern/cp1252.h"

template <size_t N>
struct ShortString {
  static_assert(N >= 1 && N <= 255, "a short string holds at most 255 characters");

  uint8_t Laenge = 0;
  char Zeichen[N] = {};

  ShortString() = default;
  ShortString(std::string_view utf8) { setze(utf8); }  // NOLINT: converting on purpose

  // The text as UTF-8.
  std::string str() const { return Cp1252ZuUtf8(std::string_view(Zeichen, laenge())); }

  // Stores the text, cut to N Windows-1252 characters; clears the rest.
  void setze(std::string_view utf8) {
    const std::string bytes = Utf8ZuCp1252(utf8);
    const size_t n = bytes.size() < N ? bytes.size() : N;
    std::memset(Zeichen, 0, N);
    std::memcpy(Zeichen, bytes.data(), n);
    Laenge = static_cast<uint8_t>(n);
  }
  ShortString& operator=(std::string_view utf8) {
    setze(utf8);
    return *this;
  }

  // The stored length, clamped to the field.
  size_t laenge() const { return Laenge < N ? Laenge : N; }
  bool leer() const { return laenge() == 0; }
  // The raw Windows-1252 bytes.
  std::string_view bytes() const { return std::string_view(Zeichen, laenge()); }

  friend bool operator==(const ShortString& a, const ShortString& b) { return a.bytes() == b.bytes(); }
};

static_assert(sizeof(ShortString<255>) == 256 && alignof(ShortString<255>) == 1);
