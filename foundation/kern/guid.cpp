#include "foundation/kern/guid.h"

#include <array>
#include <cstdint>
#include <random>

std::string NeueGuid() {
  std::random_device zufall;
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 4) {
    const uint32_t wort = zufall();
    for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(wort >> (8 * k));
  }
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
  static constexpr char Ziffern[] = "0123456789ABCDEF";
  std::string text = "{";
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += Ziffern[bytes[i] >> 4];
    text += Ziffern[bytes[i] & 0x0F];
  }
  text += '}';
  return text;
}
