// The dialog library of the collector plug-in in the program's dlls/dlg/
// folder: the windowed program loads it and asks it to register its dialogs.
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/collectorlib/dlg/kollektordialoge.h"
#include "plugins/collectorlib/dach/dachklassen.h"

QUEL_EXPORT void registriereDialoge() {
  try {
    RegistriereKollektordialoge();
    // The dialog library carries its own copy of the roof layout, which its
    // views and the minimum-distance dialog draw with.
    RichteDachlayoutEin();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("kollektordlg: ") + fehler.what());
  }
}
