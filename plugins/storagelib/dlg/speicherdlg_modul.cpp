// The dialog library of the storage plug-in's components in the program's
// dlls/dlg/ folder: the windowed program loads it and asks it to register
// its dialogs.
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/pluginschnittstelle.h"
#include "plugins/storagelib/dlg/speicherdialoge.h"

QUEL_EXPORT void registriereDialoge() {
  try {
    RegistriereSpeicherdialoge();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("storagedlg: ") + fehler.what());
  }
}
