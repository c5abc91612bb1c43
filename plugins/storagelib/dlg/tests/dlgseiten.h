// dlgseiten.h: what the storage dialogs' tests ask of a dialog's pages.
#pragma once

#include <QTabWidget>

#include "plugins/basis/dlg/parameterdlggross.h"

// The page is offered in the dialog's tab widget.
inline bool SeiteSichtbar(const TParameterDlggross& dialog, QWidget* seite) {
  return dialog.PageControl1->isTabVisible(dialog.PageControl1->indexOf(seite));
}

// Shown on its page: the page made the current one and the widget not hidden.
inline bool AufSeiteSichtbar(const TParameterDlggross& dialog, QWidget* seite, QWidget* w) {
  dialog.PageControl1->setCurrentWidget(seite);
  return w->isVisible();
}
