/*
 * Opens the shared libraries of a folder, lets them enter their dialogs in the process-wide table,
 * and later takes both steps back. The handle list links the two halves: a library recorded there
 * stays open until the release.
 */
#include "foundation/komponenten/dialogbibliotheken.h"

#include <dlfcn.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/dialogtabelle.h"

std::string Dialogbibliothekspfad() { return MitPfadtrenner(Pfade().Dllpfad) + "dlg/"; }

int LadeDialogbibliotheken(TDialogbibliotheken& bibliotheken, const std::string& ordner) {
  int anzahl = 0;
  for (const TDateiEintrag& eintrag : ListeDateien(ordner, "so", false)) {
    const std::string datei = MitPfadtrenner(ordner) + eintrag.Name;
    // RTLD_NOW makes an unresolved function fail here, where the library can be skipped, rather
    // than in a later call.
    void* handle = dlopen(datei.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* fehler = dlerror();
      DebugMeldung("Dialogbibliothek nicht geladen: " + datei + (fehler ? std::string(" (") + fehler + ")" : ""));
      continue;
    }
    auto registriere = reinterpret_cast<TRegistriereDialoge>(dlsym(handle, "registriereDialoge"));
    if (registriere == nullptr) {
      DebugMeldung("Dialogbibliothek ohne registriereDialoge: " + datei);
      dlclose(handle);
      continue;
    }
    registriere();
    bibliotheken.Handles.push_back(handle);
    ++anzahl;
  }
  return anzahl;
}

void GibDialogbibliothekenFrei(TDialogbibliotheken& bibliotheken) {
  // The table holds pointers into the libraries' code, so it must be empty before dlclose can
  // unmap that code.
  EntferneKomponentendialoge();
  for (auto h = bibliotheken.Handles.rbegin(); h != bibliotheken.Handles.rend(); ++h) dlclose(*h);
  bibliotheken.Handles.clear();
}
