/*
 * Ends components: done() runs first because it needs the live object, then delete; null is
 * skipped.
 */
#include "foundation/komponenten/abstraktkomp.h"

void TKomponentenFreigabe::operator()(TAbstractKomp* komponente) const {
  if (komponente == nullptr) return;
  komponente->done();
  delete komponente;
}

void GibKomponenteFrei(TAbstractKomp*& komponente) {
  TKomponentenFreigabe()(komponente);
  komponente = nullptr;
}
