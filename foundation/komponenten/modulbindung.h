// modulbindung.h: the program's binding of the module manager and the
// common-dialogs library from its dlls/ folder.
#pragma once

#include "foundation/komponenten/pluginschnittstelle.h"

struct TModulBindung {
  void* Modmanager = nullptr;  // library handles
  void* Morcommon = nullptr;
  TInitdllverwaltung initdllverwaltung = nullptr;
  TFreedllverwaltung freedllverwaltung = nullptr;
  TGetobj getobj = nullptr;
  TChangelanguages changelanguages = nullptr;
  // Entry points of the common-dialogs library.
  TShowladedialog0 showladedialog0 = nullptr;
  TMultiSelectDialog MultiSelectDialog = nullptr;
  TInitmorcommondll initmorcommondll = nullptr;
  TShowEinheitenDlg showEinheitenDlg = nullptr;
  TChangelanguage changelanguageMorcommon = nullptr;  // its "changelanguage"
};

// Loads "modmanager.so" and "morcommon.so" from the dlls/ folder of Pfade()
// and looks up their entry points; a missing entry point is reported and
// binding goes on. False when the module manager cannot be loaded (the
// program then cannot go on). The common-dialogs library is optional: a
// missing one is only logged. The module manager's getobj becomes the
// program's factory, the library's showladedialog0 the bound load dialog
// (ladedialog.h).
bool BindeModulDlls(TModulBindung& bindung);
// Closes both libraries; call freedllverwaltung first.
void GibModulDllsFrei(TModulBindung& bindung);
