// Reads arbitrary bytes as a report layout ("Reports/*.lst", which a user
// may replace) and lays out the rows of a system's report with it, as the
// report preview does before it paints: at least one page, each element of
// a page placed with a finite position and size. A layout the program
// cannot use raises the system's error.
#include <QGuiApplication>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "app/renderer/berichtlayout.h"
#include "app/renderer/berichtsatz.h"
#include "foundation/berichte/berichtzeilen.h"
#include "foundation/kern/fehler.h"
#include "fuzz/fuzzhilfen.h"

namespace {

std::unique_ptr<TZeilenList> zeilen;

bool endlich(const QRectF& r) {
  return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "berichtslayout_fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication anwendung(argc, argv);
  pugi::xml_document dokument;
  if (!dokument.load_file(QUEL_QUELLORDNER "/foundation/berichte/tests/daten/quel_schema.xml")) std::abort();
  zeilen = std::make_unique<TZeilenList>(
      LiesZeilen(dokument.child("Projektbericht"), TZeilenAuswahl::FelderUndVariablen));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  TBerichtLayout layout;
  try {
    layout = LiesBerichtLayout(std::string(reinterpret_cast<const char*>(daten), groesse), "fuzz.lst");
  } catch (const QuelException&) {
    return 0;
  }
  const TBerichtsatz satz(layout, *zeilen);
  if (satz.Seitenzahl() < 1) std::abort();
  for (int s = 0; s < satz.Seitenzahl(); ++s)
    for (const TSatzElement& e : satz.Seite(s).Elemente)
      if (!endlich(e.Rahmen) || !std::isfinite(e.Basislinie)) std::abort();
  return 0;
}
