// What the dialog tests of the collector fields share without the example
// project: opening a component's dialog as the windowed program opens it,
// and leaving an edit as the user does.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <cstdint>

#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"

// Shows the component's dialog through its showdialog, lets `pruefe` act on
// it (a dialog of class TDlg; any other is answered with OK) and closes it
// with the button; the result code.
template <typename TDlg, typename Pruefe>
int32_t ZeigeKomponentendialog(TAbstractKomp& komponente, const char* knopf, Pruefe pruefe) {
  SetzeDialogOeffner([&](QDialog& d) {
    auto* dialog = dynamic_cast<TDlg*>(&d);
    if (dialog == nullptr) return 1;
    d.show();
    pruefe(*dialog);
    d.findChild<QPushButton*>(knopf)->click();
    return d.result();
  });
  int32_t code = -10;
  komponente.showdialog(code, nullptr);
  SetzeDialogOeffner({});
  return code;
}

// The value typed into the edit, which is then left.
inline void VerlasseEdit(TNEdit& edit, double wert) {
  edit.SetWert(wert);
  edit.setModified(true);
  emit edit.editingFinished();
}
