#include "foundation/einheiten/nfeld.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

double LiesFeld(const TNFeld& feld, const std::byte* block) {
  if (feld.Typ == TFeldtyp::Double) {
    double wert = 0.0;
    std::memcpy(&wert, block + feld.Offset, sizeof wert);
    return wert;
  }
  if (feld.Typ == TFeldtyp::Single) {
    float f = 0.0f;
    std::memcpy(&f, block + feld.Offset, sizeof f);
    return f;
  }
  int32_t n = 0;
  std::memcpy(&n, block + feld.Offset, sizeof n);
  return n;
}

const TNFeld& FeldNachName(std::span<const TNFeld> felder, std::string_view name) {
  const auto feld = std::find_if(felder.begin(), felder.end(), [&](const TNFeld& f) { return f.Name == name; });
  if (feld == felder.end()) throw std::logic_error("kein Feld " + std::string(name));
  return *feld;
}
