#include "plugins/basis/stdkomp.h"

#include "foundation/systemfunktionen.h"

void TStdKompNonUI::sucheSpeicher(void*, void*, TAbstractKomp*&) {
  DebugMeldung("sucheSpeicher: keine Speicherauswahl vorhanden");
}
