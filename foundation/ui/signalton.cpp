#include "foundation/ui/signalton.h"

#include <QApplication>

namespace {

class TQtSignalton : public TSignalton {
 public:
  void Piep() override { QApplication::beep(); }
};

TSignalton& qtSignalton() {
  static TQtSignalton ton;
  return ton;
}

TSignalton*& aktuellerTon() {
  static TSignalton* ton = &qtSignalton();
  return ton;
}

}  // namespace

TSignalton* SetzeSignalton(TSignalton* ton) {
  TSignalton* vorher = aktuellerTon();
  aktuellerTon() = ton ? ton : &qtSignalton();
  return vorher;
}

void Piep() { aktuellerTon()->Piep(); }
