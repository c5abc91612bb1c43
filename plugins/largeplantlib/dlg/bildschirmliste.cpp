// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the large systems and the firm systems: their schemes, dialogs and years'
// energy flows.

#include <QLabel>
#include <string>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/largeplantlib/dlg/bildschirme.h"
#include "plugins/largeplantlib/saorvata2teile.h"
#include "plugins/plantlib/dlg/bildschirme.h"
#include "plugins/plantlib/dlg/dlgsagac2.h"
#include "plugins/storagelib/wwbereitunghzgsaetze.h"
#include "plugins/storagelib/wwbereitungsaetze.h"
#include "tools/bildschirme/berichtsbildschirme.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"
#include "tools/werkzeug/beispielanlagen.h"

std::vector<TBildschirm> LargeplantlibBildschirme() {
  return {
      // The large system A2 of the same example in the same dialog, each
      // page it shows, and its year in both its energy-flow templates.
      {"TSAOrvatA1Dlg_C4",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz c4 = beispielAnlage(f, "TSAOrvatA2");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAOrvatA1Dlg(*c4, seite); });
       }},
      {"Efluss-C4",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAOrvatA2", "C4", "C4.1"); }},
      // The large systems B and A3 of the same example in their dialog, each
      // page it shows, and B's year in its energy-flow template, and with the
      // preparer of two stores in the other.
      {"TSAOrvatBDlg_B",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz b = beispielAnlage(f, "TSAOrvatB");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmGrossanlagenDlg<TSAOrvatBDlg>(*b, seite); });
       }},
      {"TSAOrvatBDlg_A3",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz a3 = beispielAnlage(f, "TSAOrvatA3");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmGrossanlagenDlg<TSAOrvatBDlg>(*a3, seite); });
       }},
      {"Efluss-C2", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAOrvatB", "C2"); }},
      {"Efluss-C1",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         zeigeJahresschema(f, a, "TSAOrvatB", "C1", nullptr,
                           [](TAbstractKomp& b) { SetzeBereiterEin(b, "TWWbereiterBiv3"); });
       }},
      // The firm system GAC1's dialog on its example, each page it shows.
      {"TSAGAC1Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gac1 = beispielAnlage(f, "TSAGAC1");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmGrossanlagenDlg<TSAGAC1Dlg>(*gac1, seite); });
       }},
      // The firm system GAC2's dialog on its example, each page it shows.
      {"TSAGAC2Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gac2 = beispielAnlage(f, "TSAGAC2");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAGAC2Dlg(*gac2, seite); });
       }},
      // The catalogue system A1 of the large-system plug-in (A11), which
      // draws it as plantlib's does.
      {"Anlagenschema_TSAOrvatA11",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAOrvatA11"))); }},
      // The large system A2 of the same example: its scheme, and with the
      // three-way valve above the boiler.
      {"Anlagenschema_C4",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAOrvatA2"))); }},
      // The large systems B with each of its three preparers, and A3.
      {"Anlagenschema_C2",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         for (const char* bereiter : {"TWWbereiterBiv1", "TWWbereiterBiv2", "TWWbereiterBiv3"}) {
           TKomponentenPlatz b = beispielAnlage(f, "TSAOrvatB");
           SetzeBereiterEin(*b, bereiter);
           a.Bild(*BildschirmSchema(*b), bereiter == std::string("TWWbereiterBiv1") ? "" : bereiter);
         }
       }},
      {"Anlagenschema_C2_402",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAOrvatA3"))); }},
      {"Anlagenschema_C4_Ventil",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz c4 = beispielAnlage(f, "TSAOrvatA2");
         SelbstRef<TUrKomp>(*c4).Parameterbytes()[offsetof(TSAOrvatA2data, Dreiwegeventil)] = 1;
         a.Bild(*BildschirmSchema(*c4));
       }},
      // The firm system GAC1 of the same example: its scheme.
      {"Anlagenschema_GAC1",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAGAC1")));
       }},
      // The firm system GAC2 of the same example: its scheme, and with the
      // three-way valve above the boiler.
      {"Anlagenschema_GAC2",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAGAC2"))); }},
      {"Anlagenschema_GAC2_Ventil",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gac2 = beispielAnlage(f, "TSAGAC2");
         dynamic_cast<TUrKomp&>(*gac2).Parameterbytes()[offsetof(TSAOrvatA2data, Dreiwegeventil)] = 1;
         a.Bild(*BildschirmSchema(*gac2));
       }},
      // The presentation report of the large system A2 made from its
      // template, with its preview.
      {"Kurzbericht_C4",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         Praesentationsbericht(f, a, "WW-Hzg-System Puffer Kessel im Vorlauf", "Katalogsystem A2",
                               "Kurzbericht_C4");
       }},
  };
}
