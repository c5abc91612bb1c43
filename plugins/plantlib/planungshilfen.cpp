#include "plugins/plantlib/planungshilfen.h"

#include <filesystem>
#include <system_error>

#include "foundation/kern/meldungen.h"
#include "plugins/basis/dokumentoeffner.h"

int32_t pruefeGanzzahlMinimum(int32_t wert, int32_t minimum, bool melden) {
  if (wert >= minimum) return wert;
  if (melden) ZeigeNachricht("Minimum = " + std::to_string(minimum));
  return minimum;
}

bool oeffneDatei(const std::string& datei) {
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(datei, fehler)) return false;
  return OeffneDokument(datei);
}
