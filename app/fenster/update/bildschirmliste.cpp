// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the update check's windows.

#include <memory>
#include <string>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/update/dlgupdatedialog.h"
#include "app/fenster/update/dlgupdateshowdbchanges.h"
#include "app/fenster/update/dlgwaitforupdatedb.h"
#include "app/update/nubdatabase.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "tools/bildschirme/bildschirme.h"

std::vector<TBildschirm> UpdateBildschirme() {
  return {
      // The update check's windows: an offer with a message and an
      // information address, the wait during an import, two changed products.
      {"TDlgUpdateDialog",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDlgUpdateDialog dialog(&f);
         dialog.setWindowTitle(QtText(Format(_("Neues Release von %s verfuEgbar!"), {Pfade().Konfigurator.ProgrammName})));
         dialog.SetzeInhalt(Pfade().Konfigurator.url_Firma + "/update/neuigkeiten.html",
                            "Version 5.1: schnellere Jahressimulation",
                            _("Es ist ein neues, kostenfreies Release erhaEltlich!<br><br><br> MoEchten Sie das neue "
                              "Release jetzt herunterladen?"));
         a.Bild(dialog);
       }},
      {"TDlgWaitForUpdateDB",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDlgWaitForUpdateDB dialog(&f);
         a.Bild(dialog);
       }},
      {"TDlgUpdateShowDBChanges",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         struct TZweiProdukte : INubDataBase {
           double LetzteProduktaktualisierung() override { return 0.0; }
           std::vector<std::unique_ptr<TUpdateObj>> GeaenderteProdukte(double) override {
             std::vector<std::unique_ptr<TUpdateObj>> liste;
             liste.push_back(std::make_unique<TUpdateObj>("HF 2.3 Classic Plus", "Helioform GmbH", "Flachkollektor"));
             liste.push_back(std::make_unique<TUpdateObj>("SB Vakuum 24", "Sonnbrueck Solartechnik", "Roehrenkollektor"));
             return liste;
           }
           bool AktualisiereDatenbank(const std::string&, TRohfehler&) override { return true; }
         } produkte;
         TDlgUpdateShowDBChanges dialog(&f);
         dialog.showDBDate(&produkte, 0.0);
         a.Bild(dialog);
       }},
  };
}
