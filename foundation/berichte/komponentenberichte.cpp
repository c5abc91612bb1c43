/*
 * Writes the report sections of a whole component tree by recursion, starting with the system's
 * own section, which is written without looking at a flag.
 */
#include "foundation/berichte/komponentenberichte.h"

#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/kennung.h"

namespace {

void schreibeUnterkomponenten(TAbstractKomp& komponente, pugi::xml_node& wurzel) {
  TAbstractKomp* kind = nullptr;
  // The first place may be empty while later ones are filled.
  komponente.ersteUnterkomponente(kind);
  // If kind is still null after this second attempt, the component counts as having no
  // sub-components, which also ends the recursion at the leaves.
  if (kind == nullptr) komponente.naechsteUnterkomponente(kind);
  while (kind != nullptr) {
    TVerwaltungsrec verwaltung{};
    kind->getVerwaltungsrec(verwaltung);
    if (verwaltung.Flag[0] != 0) kind->SchreibeBericht(wurzel);
    schreibeUnterkomponenten(*kind, wurzel);
    // Each recursion level has its own kind, so the subtree just written does not disturb the
    // position in this list.
    komponente.naechsteUnterkomponente(kind);
  }
}

}  // namespace

void SchreibeKomponentenberichte(TAbstractKomp& anlage, pugi::xml_node wurzel) {
  anlage.SchreibeBericht(wurzel);
  schreibeUnterkomponenten(anlage, wurzel);
}
