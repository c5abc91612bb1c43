// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the dialog bases of the plug-ins, the pickers they use, the product
// selection and the company editor, the data import and the design help.

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/ui/jahrdetail.h"
#include "foundation/ui/zeitedit.h"
#include "plugins/basis/dlg/auslegungshilfedlg.h"
#include "plugins/basis/dlg/bildschirme.h"
#include "plugins/basis/dlg/datenimportdlg.h"
#include "plugins/basis/dlg/komponentenauswahl.h"
#include "plugins/basis/dlg/messlueckendlg.h"
#include "plugins/basis/dlg/produkteditoren.h"
#include "plugins/basis/dlg/stdanlagedlg.h"
#include "plugins/basis/dlg/stdkompdlg.h"
#include "plugins/collectorlib/kollektordbkonfig.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

namespace {

const TWWVerbraucherParameter& verbraucher(TMainForm& f) {
  auto* k = SelbstAls<TUrKomp>(&komponente(f, "Warmwasserverbraucher"));
  if (k == nullptr || k->Parameterbytes().size() < sizeof(TWWVerbraucherParameter))
    throw std::runtime_error("der Warmwasserverbraucher des Beispiels hat keine Parameter");
  return *reinterpret_cast<const TWWVerbraucherParameter*>(k->Parameterbytes().data());
}

}  // namespace

std::vector<TBildschirm> BasisBildschirme() {
  return {
      {"Tstdkompdlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TAbstractKomp& speicher = komponente(f, "WWspbiv");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmStdkompdlg(speicher, seite); });
       }},
      {"TStdanlageDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmStdanlageDlg(anlage(f), seite); });
       }},
      {"TJahrdetail2",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmJahrdetail(verbraucher(f).Betriebstage)); }},
      {"TTagesUhr",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TTagesUhr::TWochenzeiten zeiten;
         std::memcpy(zeiten, verbraucher(f).ZirkZeiten, sizeof zeiten);
         a.Bild(*BildschirmTagesuhr(zeiten));
       }},
      {"TZeitEdit", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmZeitEdit(15 * 60)); }},
      // The product database.
      {"TDlgComponentSelection",
       [](TMainForm&, TBildschirmAufnahme& a) {
         std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, "CollectorRepository");
         TCollectorDBDialogConfig konfiguration;
         TProduktauswahl auswahl;
         auswahl.Repository = repository.get();
         auswahl.Favoritendatei = Pfade().Favoritendatei;
         auswahl.Konfiguration = &konfiguration;
         a.Bild(*BildschirmKomponentenauswahl(auswahl, "Sonnbrueck Solartechnik"));
       }},
      {"TDlgCompany",
       [](TMainForm&, TBildschirmAufnahme& a) {
         std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, "CollectorRepository");
         a.Bild(*BildschirmFirma(*repository, "Helioform GmbH"));
       }},
      // The data import of the example's system with a measured-data file.
      {"TDatenimportDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::string messdatei = a.Ablage("Messdaten.mes");
         for (int seite = 0; seite < BildschirmDatenimportDlg(anlage(f), messdatei, 0)->PageControl1->count(); ++seite) {
           auto dialog = BildschirmDatenimportDlg(anlage(f), messdatei, seite);
           a.Bild(*dialog, dialog->PageControl1->tabText(seite).remove('&').toStdString());
         }
       }},
      {"TMesslueckenDlg", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmMesslueckenDlg()); }},
      {"TAuslegungshilfeDlg",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TAuslegungshilfeDlg dialog;
         a.Bild(dialog);
       }},
  };
}
