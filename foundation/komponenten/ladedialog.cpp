#include "foundation/komponenten/ladedialog.h"

#include <utility>

#include "foundation/kern/systemfunktionen.h"

namespace {
TLadedialog& aktuellerDialog() {
  static TLadedialog dialog;
  return dialog;
}
}  // namespace

TLadedialog SetzeLadedialog(TLadedialog dialog) { return std::exchange(aktuellerDialog(), std::move(dialog)); }

std::string ZeigeLadedialog(const TLadedialogAnfrage& anfrage) {
  if (!aktuellerDialog()) {
    DebugMeldung("Ladedialog nicht gebunden: keine Datei fuer " + anfrage.Klassengruppe + "/" + anfrage.Klassenname +
                 " gewaehlt");
    return {};
  }
  return aktuellerDialog()(anfrage);
}
