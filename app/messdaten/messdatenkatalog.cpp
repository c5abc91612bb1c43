#include "app/messdaten/messdatenkatalog.h"

#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

std::vector<TKatalogeintrag> LiesMessdatenkatalog(const std::string& datei) {
  const TIniDatei ini(datei);
  std::vector<TKatalogeintrag> katalog;
  for (const std::string& sektion : ini.LiesSektionen()) {
    if (SucheKatalogeintrag(katalog, sektion) != nullptr) continue;
    const int32_t code = ini.LiesInteger(sektion, "Einheit", 0);
    if (code == 0) MeldungsDialog(_("Falscher Einheitentyp"), mtInformation, mbOKOnly, 0, mbOK);
    katalog.push_back({sektion, Einheitensatz(code), ini.LiesString(sektion, "Header", "")});
  }
  return katalog;
}

const TKatalogeintrag* SucheKatalogeintrag(const std::vector<TKatalogeintrag>& katalog, std::string_view sektion) {
  for (const TKatalogeintrag& eintrag : katalog)
    if (GleichOhneGross(eintrag.Sektion, sektion)) return &eintrag;
  return nullptr;
}
