// basisdialoge.h: the dialogs of the plug-in base in the table of component
// dialogs, and what every opener of a parameter dialog does.
#pragma once

#include <cstdint>

#include "foundation/ui/dialogoeffner.h"

class TAbstractKomp;
class TParameterDlggross;

// Registers the dialogs of the plug-in base ("Tstdkompdlg", the product
// selection "TDlgComponentSelection", the data import "TDatenimportDlg",
// the design help "TAuslegungshilfeDlg").
void RegistriereBasisdialoge();

// False, with `code` set to cancel, when no Qt application runs (a dialog
// library loaded into a run without windows).
bool FensterMoeglich(int32_t& code);
// Binds the component to the dialog as showdialog's mode asks: back and
// forward in the mode -10, variation mode in -99.
void BindeDialog(TParameterDlggross& dialog, TAbstractKomp& komponente, int32_t modus);

// Shows a new dialog of class TDlg on the component, bound as BindeDialog
// binds it for showdialog's mode `code`, modally; its result in `code`.
// Without a running Qt application it counts as cancelled.
template <typename TDlg>
void ZeigeGebundenenDialog(TAbstractKomp& komponente, int32_t& code) {
  if (!FensterMoeglich(code)) return;
  TDlg dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
