#include "plugins/basis/herstellercode.h"

#include "foundation/kern/stringfunktionen.h"

void WendeHerstellercodeAn(std::span<const THerstellercode> tabelle, const std::string& hersteller,
                           const std::string& bisher, std::string& typ) {
  const std::string gross = Grossbuchstaben(hersteller);
  for (const THerstellercode& h : tabelle) {
    if (gross != Grossbuchstaben(h.Hersteller)) continue;
    if (h.Regel == TCodeRegel::Fest)
      typ = h.Code;
    else if (h.Regel == TCodeRegel::Bisher || !bisher.empty())
      typ = bisher;
    return;
  }
}
