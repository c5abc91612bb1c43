#include "app/fenster/desktopdienst.h"

#include <QDesktopServices>
#include <QUrl>
#include <filesystem>
#include <utility>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/ui/qttext.h"

namespace {

// The desktop's own handler: a path opens as a local file, anything with a
// scheme as that address.
class TQtDesktop : public TDesktopDienst {
 public:
  bool Oeffne(const std::string& adresse) override {
    const QUrl url = adresse.starts_with('/') ? QUrl::fromLocalFile(QtText(adresse)) : QUrl(QtText(adresse));
    return QDesktopServices::openUrl(url);
  }
};

TDesktopDienst*& aktuellerDienst() {
  static TDesktopDienst* dienst = nullptr;
  return dienst;
}

}  // namespace

TDesktopDienst* SetzeDesktopDienst(TDesktopDienst* dienst) { return std::exchange(aktuellerDienst(), dienst); }

bool OeffneMitDesktop(const std::string& adresse) {
  static TQtDesktop desktop;
  TDesktopDienst* dienst = aktuellerDienst();
  return (dienst != nullptr ? dienst : &desktop)->Oeffne(adresse);
}

bool OeffneHilfe(const std::string& datei, int32_t kontext) {
  std::error_code fehler;
  if (datei.empty() || !std::filesystem::is_regular_file(datei, fehler)) {
    DebugMeldung("Hilfe " + std::to_string(kontext) + ": die Datei " + datei + " ist nicht vorhanden");
    return false;
  }
  return OeffneMitDesktop(kontext > 0 ? "file://" + datei + "#" + std::to_string(kontext) : datei);
}
