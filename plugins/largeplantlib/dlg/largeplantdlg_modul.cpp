// The dialog library of the large systems in the program's dlls/dlg/
// folder: the windowed program loads it and asks it to register its
// dialogs.
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/largeplantlib/dlg/grossanlagendialoge.h"

QUEL_EXPORT void registriereDialoge() {
  try {
    RegistriereGrossanlagendialoge();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("largeplantdlg: ") + fehler.what());
  }
}
