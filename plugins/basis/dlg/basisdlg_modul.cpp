// The dialog library of the plug-in base in the program's dlls/dlg/ folder:
// the windowed program loads it and asks it to register its dialogs.
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/basis/dlg/basisdialoge.h"

QUEL_EXPORT void registriereDialoge() {
  try {
    RegistriereBasisdialoge();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("basisdlg: ") + fehler.what());
  }
}
