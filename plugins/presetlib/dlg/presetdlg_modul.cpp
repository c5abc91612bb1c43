// The dialog library of the weather and load components in the program's
// dlls/dlg/ folder: the windowed program loads it and asks it to register
// its dialogs.
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/presetlib/dlg/presetdialoge.h"

QUEL_EXPORT void registriereDialoge() {
  try {
    RegistrierePresetdialoge();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("presetdlg: ") + fehler.what());
  }
}
