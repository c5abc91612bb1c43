// datenimportdaten.h: what a system hands its data-import dialog, and what
// the dialog hands back.
#pragma once

#include <string>

#include "foundation/anlagen/importsaetze.h"
#include "foundation/anlagen/maininfo.h"

// The name under which the windowed program registers the dialog.
inline constexpr const char* Datenimportdialog = "TDatenimportDlg";

// The dialog works on these copies; the system takes the three records back
// only when the dialog ends with OK.
struct TDatenimportDaten {
  TDatenimportRec Einstellungen;
  TProzesswaermeImportRec Prozesswaerme;
  TGebaeudeImportRec Gebaeude;
  TMainInfo Jahresdaten;   // the system's annual summary, read only
  std::string Merkmale;    // the system's feature string
};
