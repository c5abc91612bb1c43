// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the common dialogs: the file lists of components, templates and variants,
// and the units.

#include <string>
#include <vector>

#include "app/dialoge/bildschirme.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "modules/morcommon/dlg/dateilistdlg.h"
#include "modules/morcommon/dlg/dlgeinheiten.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

namespace {

TErzeuger fabrik() {
  return [](const std::string& g, const std::string& k) { return ErzeugeKomponente(g, k); };
}

}  // namespace

std::vector<TBildschirm> MorcommonBildschirme() {
  return {
      {"TDateilistDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TAbstractKomp& speicher = komponente(f, "WWspbiv");
         const std::string ordner = MitPfadtrenner(Pfade().Komponentenpfad) + UnterOrdner().BivSpeicherOrdner;
         a.Bild(*BildschirmLadedialog(Pfade(), UnterOrdner(), fabrik(), ordner, *speicher.getKennungPtr()), "Laden");
         a.Bild(*BildschirmVorlagendialog(Pfade(), UnterOrdner(), fabrik()), "Vorlagen");
         a.Bild(*BildschirmVariantenauswahl(Pfade(), UnterOrdner(), fabrik(), offenesProjekt(f).Ordner), "Varianten");
       }},
      {"TDlgEinheiten", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmEinheiten(EinheitenDatei())); }},
  };
}
