// basisdialoge.h: the dialogs of the plug-in base in the table of component
// dialogs, and what every opener of a parameter dialog does.
#pragma once

#include <cstdint>

class TAbstractKomp;
class TParameterDlggross;

// Registers the dialogs of the plug-in base ("Tstdkompdlg", the product
// selection "TDlgComponentSelection", the data import "TDatenimportDlg").
void RegistriereBasisdialoge();

// False, with `code` set to cancel, when no Qt application runs (a dialog
// library loaded into a run without windows).
bool FensterMoeglich(int32_t& code);
// Binds the component to the dialog as showdialog's mode asks: back and
// forward in the mode -10, variation mode in -99.
void BindeDialog(TParameterDlggross& dialog, TAbstractKomp& komponente, int32_t modus);
