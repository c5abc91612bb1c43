#include "foundation/komponenten/komponentenbibliothek.h"

#include "foundation/kern/systemfunktionen.h"

TAbstractKomp* ZeigeKomponentenBibliothek(const std::string& klassengruppe, const std::string& klassenname,
                                          TKomponentenFabrik fabrik, TAbstractKomp* wert, int32_t modus,
                                          TFensterHandleRef fenster) {
  if (fabrik == nullptr) return nullptr;
  TKomponentenPlatz temporaer(fabrik(klassengruppe, klassenname));
  if (!temporaer) return nullptr;
  temporaer->init(false, "", fenster, nullptr, 0, 0);
  if (!temporaer->istDatenbankKomponente()) {
    DebugMeldung("ZeigeKomponentenBibliothek: " + klassenname + " ist keine Datenbankkomponente");
    return nullptr;
  }
  return temporaer->waehleAusDatenbank(wert, modus);
}
