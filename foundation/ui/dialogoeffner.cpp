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
  const TDialogOeffner& oeffner = aktuellerOeffner();
  if (!oeffner) return dialog.exec();
  const int ergebnis = oeffner(dialog);
  dialog.setResult(ergebnis);
  return ergebnis;
}

TDialogOeffner SetzeDialogOeffner(TDialogOeffner oeffner) { return std::exchange(aktuellerOeffner(), std::move(oeffner)); }
