#include "app/projekte/komponentendatei.h"

#include <exception>
#include <filesystem>
#include <new>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"

void LadeKomponentendatei(const std::string& datei, TFensterHandleRef fenster, TKomponentenPlatz& komponente) {
  komponente.reset();
  try {
    komponente = LadeKomponente(KomponentenFabrik(), fenster, datei);
  } catch (const std::bad_alloc&) {
    MeldungsDialog(_("Nicht genuEgend Stack-Speicher!"), mtWarning, mbOKOnly, 0, mbOK);
    return;
  } catch (const std::exception& fehler) {
    MeldungsDialog(Format("%s: %s", {_("Fehler beim Laden"), std::string(fehler.what())}), mtWarning, mbOKOnly, 0,
                   mbOK);
    return;
  }
  komponente->getKennungPtr()->Dateiname = std::filesystem::path(datei).filename().string();
}

bool LeseKennungAusDatei(const std::string& datei, TKomponentenKennung& kennung) {
  return LeseDateianfang(datei, &kennung, sizeof kennung);
}
