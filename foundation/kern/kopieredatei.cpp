#include "foundation/kern/kopieredatei.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateischreiber.h"

bool KopiereDatei(const std::string& quelle, const std::string& ziel) {
  const std::vector<uint8_t> inhalt = LeseDateiBytes(quelle, MaxKopierGroesse);
  SchreibeDateiSicher(ziel, std::string_view(reinterpret_cast<const char*>(inhalt.data()), inhalt.size()));
  return true;
}

void KopiereDatei(const std::string& quelle, const std::string& ziel, TNeueDateien& stapel) {
  const std::vector<uint8_t> inhalt = LeseDateiBytes(quelle, MaxKopierGroesse);
  stapel.Neu(ziel).Schreibe(std::string_view(reinterpret_cast<const char*>(inhalt.data()), inhalt.size()));
}
