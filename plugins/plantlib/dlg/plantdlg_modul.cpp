// The dialog library of the standard system types in the program's dlls/dlg/
// folder: the windowed program loads it and asks it to register its dialogs.
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/plantlib/dlg/plantdialoge.h"

QUEL_EXPORT void registriereDialoge() {
  try {
    RegistrierePlantdialoge();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("plantdlg: ") + fehler.what());
  }
}
