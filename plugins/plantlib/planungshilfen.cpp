#include "plugins/plantlib/planungshilfen.h"

#include <string>

#include "foundation/kern/meldungen.h"

int32_t pruefeGanzzahlMinimum(int32_t wert, int32_t minimum, bool melden) {
  if (wert >= minimum) return wert;
  if (melden) ZeigeNachricht("Minimum = " + std::to_string(minimum));
  return minimum;
}
