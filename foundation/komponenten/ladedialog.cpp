#include "foundation/komponenten/ladedialog.h"

#include <algorithm>
#include <vector>

#include "foundation/kern/systemfunktionen.h"

namespace {
TShowladedialog0& gebunden() {
  static TShowladedialog0 eintrag = nullptr;
  return eintrag;
}
}  // namespace

void SetzeLadedialog(TShowladedialog0 eintrag) { gebunden() = eintrag; }

TShowladedialog0 Ladedialog() { return gebunden(); }

std::string RufeLadedialog(const TLadeauftrag& auftrag) {
  TShowladedialog0 eintrag = gebunden();
  if (eintrag == nullptr) {
    DebugMeldung("Ladedialog: showladedialog0 ist nicht gebunden (" + auftrag.Ordner + ")");
    return {};
  }
  std::vector<char> ergebnis(static_cast<size_t>(MaxLadedialogPfad) + 1, '\0');
  std::copy_n(auftrag.AktuelleDatei.begin(), std::min<size_t>(auftrag.AktuelleDatei.size(), MaxLadedialogPfad),
              ergebnis.begin());
  TKomponentenKennung kennung = auftrag.Kennung;
  eintrag(ergebnis.data(), MaxLadedialogPfad, auftrag.Ordner.c_str(), auftrag.Alternativen ? 1 : 0,
          auftrag.Interaktiv ? 1 : 0, auftrag.Namensliste, &kennung, auftrag.Optionsfilter.c_str(),
          auftrag.Vorgaben.c_str());
  return std::string(ergebnis.data());
}
