#include "foundation/komponenten/modulbindung.h"

#include <dlfcn.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladedialog.h"

namespace {

void* ladeBibliothek(const std::string& datei) {
  return dlopen((MitPfadtrenner(Pfade().Dllpfad) + datei).c_str(), RTLD_NOW | RTLD_LOCAL);
}

template <typename T>
void binde(void* handle, const char* name, T& ziel) {
  ziel = reinterpret_cast<T>(dlsym(handle, name));
  if (ziel == nullptr)
    MeldungsDialog(Format(_("Funktion nicht gefunden: %s"), {name}), mtError, mbOKOnly, 0, mbOK);
}

}  // namespace

bool BindeModulDlls(TModulBindung& b) {
  bool erfolg = true;
  b.Modmanager = ladeBibliothek("modmanager.so");
  if (b.Modmanager != nullptr) {
    binde(b.Modmanager, "initdllverwaltung", b.initdllverwaltung);
    binde(b.Modmanager, "freedllverwaltung", b.freedllverwaltung);
    binde(b.Modmanager, "getobj", b.getobj);
    binde(b.Modmanager, "changelanguages", b.changelanguages);
    if (b.getobj != nullptr) SetzeGetobj(b.getobj);
  } else {
    MeldungsDialog(_("Dll nicht gefunden: ") + "modmanager.so", mtError, mbOKOnly, 0, mbOK);
    erfolg = false;
  }
  b.Morcommon = ladeBibliothek("morcommon.so");
  if (b.Morcommon != nullptr) {
    binde(b.Morcommon, "showladedialog0", b.showladedialog0);
    binde(b.Morcommon, "MultiSelectDialog", b.MultiSelectDialog);
    binde(b.Morcommon, "initmorcommondll", b.initmorcommondll);
    binde(b.Morcommon, "showEinheitenDlg", b.showEinheitenDlg);
    binde(b.Morcommon, "changelanguage", b.changelanguageMorcommon);
    SetzeLadedialog(b.showladedialog0);
  } else {
    DebugMeldung(_("Dll nicht gefunden: ") + "morcommon.so");
  }
  return erfolg;
}

void GibModulDllsFrei(TModulBindung& b) {
  if (b.getobj != nullptr) SetzeGetobj(nullptr);
  if (b.showladedialog0 != nullptr) SetzeLadedialog(nullptr);
  if (b.Modmanager != nullptr) dlclose(b.Modmanager);
  if (b.Morcommon != nullptr) dlclose(b.Morcommon);
  b = TModulBindung{};
}
