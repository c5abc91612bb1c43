#include "foundation/berichte/berichtbild.h"

#include <cstdint>
#include <cstdio>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"

std::string BerichtBilddatei(const void* komponente, std::string_view art, std::string_view endung) {
  char kennung[32];
  std::snprintf(kennung, sizeof kennung, "%llx",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(komponente)));
  const std::string ordner = Pfade().Temppfad.empty() ? std::string() : MitPfadtrenner(Pfade().Temppfad);
  return ordner + std::string(art) + "_" + kennung + std::string(endung);
}
