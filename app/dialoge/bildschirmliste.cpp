// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the program's own dialogs: simulation period, options and the questions at
// the end of a run.

#include <string>
#include <vector>

#include "app/dialoge/bildschirme.h"
#include "app/dialoge/dlgfragekurzfassung.h"
#include "app/dialoge/fragekurzberichtedlg.h"
#include "app/dialoge/optionendlg.h"
#include "app/dialoge/simulationsdlg.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/einstellungen/pfade.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

std::vector<TBildschirm> DialogBildschirme() {
  return {
      {"TSimulationsDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSimulation(offenesProjekt(f).Simulation)); }},
      {"TOptionenDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         for (const char* seite : OptionenSeiten) {
           auto dialog = BildschirmOptionen(Pfade(), seite, offenesProjekt(f).DefaultKlima);
           a.Bild(*dialog, seite);
         }
       }},
      // "Simulation beendet" after the example's run.
      {"TDlgFrageKurzfassung",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDlgFrageKurzfassung dialog(&f);
         f.AktiveVariante()->BereiteAbschlussdialogVor(dialog);
         a.Bild(dialog);
       }},
      // The choice of the comparison: the example, and a copy without valid
      // results in red.
      {"TFrageKurzberichteDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         std::string name;
         anlage(f).getDetailBezeichnung(name, 255);
         TFrageKurzberichteDlg dialog(&f);
         dialog.InitialisiereVariantenvergleich(
             {{Varianteneintrag(name, true), nullptr}, {Varianteneintrag(name + " 2", false), nullptr}});
         a.Bild(dialog);
       }},
  };
}
