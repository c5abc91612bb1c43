// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the design assistant.

#include <utility>
#include <vector>

#include "app/fenster/assistent/dlgquelassi.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/einstellungen/einstellungen.h"
#include "tools/bildschirme/bildschirme.h"

std::vector<TBildschirm> AssistentBildschirme() {
  return {
      // The design assistant on the example's variant: each page as the user
      // reaches it, the results after a sizing and the proposal; it is left
      // without taking anything over.
      {"TDLG_QUELassi",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDLG_QUELassi dialog(&f, f.AktiveVariante()->Variante(), LeseAssistentWerte());
         dialog.show();
         a.Bild(dialog, "Start");
         dialog.Btnvor1Click();
         a.Bild(dialog, "Verbraucherfrage");
         dialog.Btnvor1Click();
         a.Bild(dialog, "Systemauswahl");
         for (const auto& [seite, name] : {std::pair{TDLG_QUELassi::SeiteVerbraucher, "Verbraucher"},
                                           std::pair{TDLG_QUELassi::SeiteKollektorfeld, "Kollektorfeld"},
                                           std::pair{TDLG_QUELassi::SeiteAuslegungsziel, "Auslegungsziel"},
                                           std::pair{TDLG_QUELassi::SeiteSpeicherauswahl, "Speicherauswahl"},
                                           std::pair{TDLG_QUELassi::SeiteErgebnisse, "Ergebnisse"}}) {
           dialog.Impan1Click(seite);
           a.Bild(dialog, name);
         }
         dialog.ZeigeAuslegungsvorschlag();
         a.Bild(dialog, "Auslegungsvorschlag");
         dialog.reject();
       }},
  };
}
