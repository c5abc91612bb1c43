// The dialog library of the dynamic building in the program's dlls/dlg/
// folder: the windowed program loads it and asks it to register its dialogs.
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/buildinglib/dlg/gebaeudedialoge.h"

QUEL_EXPORT void registriereDialoge() {
  try {
    RegistriereGebaeudedialoge();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("buildingdlg: ") + fehler.what());
  }
}
