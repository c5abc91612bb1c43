/*
 * Hands out the clipboard to use: the one installed, or else a wrapper around Qt's.
 */
#include "foundation/ui/zwischenablage.h"

#include <QApplication>
#include <QClipboard>

#include "foundation/ui/qttext.h"

namespace {

class TQtZwischenablage : public TZwischenablage {
 public:
  std::string Text() const override { return QApplication::clipboard()->text().toStdString(); }
  void SetzeText(const std::string& text) override { QApplication::clipboard()->setText(QtText(text)); }
};

TZwischenablage*& installiert() {
  // Null stands for the desktop's clipboard, so SetzeZwischenablage(nullptr) returns to it.
  static TZwischenablage* ablage = nullptr;
  return ablage;
}

}  // namespace

TZwischenablage* SetzeZwischenablage(TZwischenablage* ablage) {
  TZwischenablage* vorher = installiert();
  installiert() = ablage;
  return vorher;
}

TZwischenablage& Zwischenablage() {
  // Holds no text itself; each call asks QApplication, which must exist by then.
  static TQtZwischenablage desktop;
  TZwischenablage* ablage = installiert();
  return ablage != nullptr ? *ablage : desktop;
}
