#include "foundation/komponenten/ergrec.h"

#include <string>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

template <typename TListe>
int32_t findeKurzname(const TListe& liste, std::string_view kurzname, bool melden) {
  for (size_t i = 0; i < liste.size(); ++i)
    if (GleichOhneGross(liste[i]->Kurzname.str(), kurzname)) return static_cast<int32_t>(i);
  if (melden) DebugMeldung(_("Ergrec nicht gefunden:") + std::string(kurzname));
  return -1;
}

}  // namespace

int32_t FindeErgrec(const TErgrecListe& liste, std::string_view kurzname, bool melden) {
  return findeKurzname(liste, kurzname, melden);
}

int32_t FindeErgrec(const TErgrecVerweise& liste, std::string_view kurzname, bool melden) {
  return findeKurzname(liste, kurzname, melden);
}
