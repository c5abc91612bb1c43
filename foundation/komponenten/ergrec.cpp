#include "foundation/komponenten/ergrec.h"

#include <string>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"

int32_t FindeErgrec(const TErgrecListe& liste, std::string_view kurzname, bool melden) {
  for (size_t i = 0; i < liste.size(); ++i)
    if (GleichOhneGross(liste[i]->Kurzname.str(), kurzname)) return static_cast<int32_t>(i);
  if (melden) DebugMeldung(_("Ergrec nicht gefunden:") + std::string(kurzname));
  return -1;
}
