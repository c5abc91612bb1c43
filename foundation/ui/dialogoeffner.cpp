#include "foundation/ui/dialogoeffner.h"

#include <QDialog>
#include <utility>

namespace {
TDialogOeffner& aktuellerOeffner() {
  static TDialogOeffner oeffner;
  return oeffner;
}
}  // namespace

int ZeigeModal(QDialog& dialog) {
  // A copy: the opener may set another one while it runs, which would end
  // the life of the one running.
  const TDialogOeffner oeffner = aktuellerOeffner();
  if (!oeffner) return dialog.exec();
  const int ergebnis = oeffner(dialog);
  dialog.setResult(ergebnis);
  return ergebnis;
}

TDialogOeffner SetzeDialogOeffner(TDialogOeffner oeffner) { return std::exchange(aktuellerOeffner(), std::move(oeffner)); }
