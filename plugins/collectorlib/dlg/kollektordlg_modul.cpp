// The dialog library of the collector components in the program's dlls/dlg/
// folder: the windowed program loads it and asks it to register its dialogs.
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/collectorlib/dlg/kollektordialoge.h"

QUEL_EXPORT void registriereDialoge() {
  try {
    RegistriereKollektordialoge();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("collectordlg: ") + fehler.what());
  }
}
