/*
 * Keeps a plain pointer to the one installed display, which it never deletes, and passes finished
 * reports to it.
 */
#include "foundation/berichte/berichtanzeige.h"

#include <filesystem>
#include <system_error>

#include "foundation/kern/systemfunktionen.h"

namespace {
TBerichtanzeige* g_anzeige = nullptr;
}

TBerichtanzeige* SetzeBerichtanzeige(TBerichtanzeige* anzeige) {
  TBerichtanzeige* vorher = g_anzeige;
  g_anzeige = anzeige;
  return vorher;
}

TBerichtanzeige* Berichtanzeige() { return g_anzeige; }

bool ZeigeBerichtAn(const TBerichtauftrag& auftrag, bool xmlLoeschen) {
  bool gezeigt = false;
  if (g_anzeige)
    gezeigt = g_anzeige->ZeigeBericht(auftrag);
  else
    DebugMeldung("Kein Berichtsfenster: " + auftrag.XmlDatei + " mit " + auftrag.Projektdatei + " nicht gezeigt");
  if (xmlLoeschen) {
    // With an error_code, remove does not throw on a file system error, and a failed deletion
    // leaves the return value as it was.
    std::error_code fehler;
    std::filesystem::remove(auftrag.XmlDatei, fehler);
  }
  return gezeigt;
}
