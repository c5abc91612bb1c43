// stdkompdlg.h: Tstdkompdlg, the plain dialog of a component without a
// dialog of its own: the parameter dialog base with its name field, result
// choice and HTML view, without the close and save buttons.
#pragma once

#include "plugins/basis/dlg/parameterdlggross.h"

class Tstdkompdlg : public TParameterDlggross {
  Q_OBJECT

 public:
  explicit Tstdkompdlg(QWidget* eltern = nullptr);
  bool setzeKomponente(TAbstractKomp* komponente, bool mitNavigation) override;
  // Binds the component as showdialog's mode asks (BindeDialog) and shows
  // its translated class group in the name field.
  void Binde(TAbstractKomp& komponente, int32_t modus);
};

// The opener of the table of component dialogs: the dialog for the
// component (with back and forward in the mode -10, in variation mode for
// -99), the translated class group in its name field, shown modally; its
// result in `code`. Without a running Qt application it counts as cancelled.
void ZeigeStdkompdlg(TAbstractKomp& komponente, int32_t& code, void* daten);
