/*
 * Hands local documents to the desktop's own handler for their type; one shared opener, created on
 * the first call, serves all callers.
 */
#include "plugins/plantlib/dlg/desktopdokumente.h"

#include <QDesktopServices>
#include <QUrl>

#include "foundation/ui/qttext.h"

namespace {

class TDesktopDokumente : public TDokumentoeffner {
 public:
  bool Oeffne(const std::string& datei) override {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QtText(datei)));
  }
};

}  // namespace

TDokumentoeffner& DesktopDokumentoeffner() {
  static TDesktopDokumente oeffner;
  return oeffner;
}
