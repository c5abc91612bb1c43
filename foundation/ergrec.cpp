#include "foundation/ergrec.h"

#include <string>

#include "foundation/stringfunktionen.h"
#include "foundation/systemfunktionen.h"
#include "foundation/uebersetzung.h"

int32_t FindeErgrec(const TErgrecListe& liste, std::string_view kurzname, bool melden) {
  for (size_t i = 0; i < liste.size(); ++i)
    if (GleichOhneGross(liste[i]->Kurzname.str(), kurzname)) return static_cast<int32_t>(i);
  if (melden) DebugMeldung(_("Ergrec nicht gefunden:") + std::string(kurzname));
  return -1;
}
