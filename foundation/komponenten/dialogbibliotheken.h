// dialogbibliotheken.h: the dialog libraries of the windowed program.
//
// The dialogs of the plug-ins' components live in libraries of their own in
// the program's "dlls/dlg/" folder, beside the Qt libraries they link. The
// windowed program loads them once the module manager is bound; each one
// exports
//   registriereDialoge()
// which registers its dialogs in the table of component dialogs
// (dialogtabelle.h). A run without windows loads none of them, so its
// components open no dialog.
#pragma once

#include <string>
#include <vector>

extern "C" {
using TRegistriereDialoge = void (*)();
}

struct TDialogbibliotheken {
  std::vector<void*> Handles;  // the libraries kept open
};

// The folder of the dialog libraries: "dlg/" below Pfade().Dllpfad.
std::string Dialogbibliothekspfad();

// Opens every ".so" of the folder (in name order) and calls its
// registriereDialoge. A library that cannot be opened, or that exports no
// registriereDialoge, is named in the debug log and left out; a missing
// folder loads nothing. Returns the number of libraries that registered.
int LadeDialogbibliotheken(TDialogbibliotheken& bibliotheken, const std::string& ordner = Dialogbibliothekspfad());
// Empties the table of component dialogs and closes the libraries. Every
// dialog they showed must be closed by then.
void GibDialogbibliothekenFrei(TDialogbibliotheken& bibliotheken);
