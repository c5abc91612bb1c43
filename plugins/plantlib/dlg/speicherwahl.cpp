/*
 * Lets a system dialog swap a tank for a library file: one function builds the option filter from
 * the tank, the other passes it to the load dialog and has the calling dialog load the file.
 */
#include "plugins/plantlib/dlg/speicherwahl.h"

#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/ladedialog.h"
#include "plugins/basis/dlg/parameterdlggross.h"

namespace {

// The option text of a tank is at most this long [characters].
constexpr int32_t FilterLaenge = 255;

}  // namespace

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
  // With the error code, a path that can't be queried counts as not chosen instead of throwing.
  std::error_code fehler;
  if (datei.empty() || !std::filesystem::is_regular_file(datei, fehler)) return false;
  dialog.ladeKomponente(datei, tank);
  return true;
}

std::string SpeicherOptionsfilter(TAbstractKomp& tank) {
  bool flag = false;
  std::string option, firma;
  tank.getAnzeigename(flag, option, FilterLaenge);
  tank.getFirmenkennungFilter(firma);
  // "Puff=0" followed by "FA=1" becomes "Puff=0;FA=1"; if either part is empty, no separator is
  // added.
  if (!firma.empty() && !option.empty() && option.back() != ';') option += ';';
  return option + firma;
}
