#include "plugins/plantlib/dlg/speicherwahl.h"

#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/ladedialog.h"
#include "plugins/basis/dlg/parameterdlggross.h"

bool ErsetzeSpeicherAusBibliothek(TParameterDlggross& dialog, TAbstractKomp*& tank, const std::string& unterordner,
                                  const std::string& filter) {
  if (tank == nullptr) return false;
  TLadeauftrag auftrag;
  auftrag.Ordner = MitPfadtrenner(Pfade().Komponentenpfad) + unterordner;
  auftrag.AktuelleDatei = tank->getKennungPtr()->Dateiname.str();
  auftrag.Alternativen = false;
  auftrag.Interaktiv = true;
  auftrag.Kennung = *tank->getKennungPtr();
  auftrag.Optionsfilter = filter;
  const std::string datei = RufeLadedialog(auftrag);
  std::error_code fehler;
  if (datei.empty() || !std::filesystem::is_regular_file(datei, fehler)) return false;
  dialog.ladeKomponente(datei, tank);
  return true;
}
