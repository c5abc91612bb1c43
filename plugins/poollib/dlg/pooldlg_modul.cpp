// The dialog library of the pool plug-in's components in the program's
// dlls/dlg/ folder: the windowed program loads it and asks it to register
// its dialogs.
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/poollib/dlg/pooldialoge.h"

QUEL_EXPORT void registriereDialoge() {
  try {
    RegistrierePooldialoge();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("pooldlg: ") + fehler.what());
  }
}
