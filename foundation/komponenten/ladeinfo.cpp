#include "foundation/komponenten/ladeinfo.h"

#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"

void AddLadeinfoZeile(Ladeinfo& info, const std::string& zeile) {
  if (info.Anzahl < 0 || info.Anzahl >= MaxLadeinfoZeilen) {
    MeldungsDialog(Format(_("too many strings: %s"), {zeile}), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  info.Zeilen[static_cast<size_t>(info.Anzahl)] = zeile;
  ++info.Anzahl;
}
