#include "foundation/berichte/berichtbild.h"

#include <cstdint>
#include <cstdio>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/zeichnen.h"

std::string BerichtBilddatei(const void* komponente, std::string_view art, std::string_view endung) {
  char kennung[32];
  std::snprintf(kennung, sizeof kennung, "%llx",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(komponente)));
  const std::string ordner = Pfade().Temppfad.empty() ? std::string() : MitPfadtrenner(Pfade().Temppfad);
  return ordner + std::string(art) + "_" + kennung + std::string(endung);
}

std::string GespeichertesBerichtsbild(const TBild* bild, const void* komponente, std::string_view art,
                                      std::string_view endung) {
  if (bild == nullptr) return "-";
  const std::string datei = BerichtBilddatei(komponente, art, endung);
  return bild->Speichern(datei) ? datei : "-";
}
