#include "plugins/hersteller/basis/herstellerplugin.h"

#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/sprachen/sprachen.h"
#include "plugins/hersteller/basis/delegationsobj.h"

void HerstellerInitdll(const THerstellerbibliothek& bibliothek, TPfade* pfade, void* modmanager, void* morcommon,
                       Ladeinfo* gruppen, Ladeinfo* klassen) {
  const TPluginMeldungsarten arten{bibliothek.Meldungsart, bibliothek.Meldungsart, true};
  PluginInitialisieren(bibliothek.Klassen, pfade, modmanager, morcommon, gruppen, klassen, arten,
                       bibliothek.Sprachbindung);
}

TAbstractKomp* HerstellerErzeuge(const THerstellerbibliothek& bibliothek, const char* klasse) {
  const std::string meldung = _("DLL-Verwaltung\r\nKlasse nicht gefunden: %s");
  TAbstractKomp* neu =
      PluginErzeuge(bibliothek.Klassen, bibliothek.Name, klasse, bibliothek.Meldungsart, meldung.c_str());
  const auto* wrapper = dynamic_cast<TDelegationsObj*>(neu);
  if (wrapper == nullptr || wrapper->Delegat() != nullptr) return neu;
  DebugMeldung(std::string(bibliothek.Name) + ": " + (klasse ? klasse : "") +
               " ohne Standardklasse, nicht erzeugt");
  delete neu;
  return nullptr;
}

void HerstellerSpracheWechseln(const char* sprache) {
  PluginSpracheWechseln(sprache);
  aktualisiereMonatsnamen();
}
