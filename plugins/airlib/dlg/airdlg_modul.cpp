// The dialog library of the air plug-in in the program's dlls/dlg/ folder:
// the windowed program loads it and asks it to register its dialogs.
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/airlib/dlg/luftdialoge.h"

QUEL_EXPORT void registriereDialoge() {
  try {
    RegistriereLuftdialoge();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("airdlg: ") + fehler.what());
  }
}
