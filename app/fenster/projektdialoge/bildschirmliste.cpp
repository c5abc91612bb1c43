// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the dialogs of projects and variants, the splash, the about box and the
// folder settings.

#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/hauptfenster/mainform_regeln.h"
#include "app/fenster/projektdialoge/dlgaboutbox.h"
#include "app/fenster/projektdialoge/dlgpfade.h"
#include "app/fenster/projektdialoge/dlgvariantenname.h"
#include "app/fenster/projektdialoge/formsplash.h"
#include "app/fenster/projektdialoge/prjauswahldlg.h"
#include "app/fenster/projektdialoge/projektdatendlg.h"
#include "app/fenster/projektdialoge/projektstartaktiondlg.h"
#include "app/projekte/projektmanager.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/pfade.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

std::vector<TBildschirm> ProjektdialogBildschirme() {
  return {
      {"TDlgVariantenname",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDlgVariantenname dialog(&f);
         dialog.Initialisiere(0, NeuerVariantenname(offenesProjekt(f).Ordner), true, true);
         a.Bild(dialog);
       }},
      {"TProjektdatenDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         Projekt kopie;
         offenesProjekt(f).KopiereNach(&kopie);
         TProjektdatenDlg dialog(&f, kopie);
         jedeSeite(dialog, a, {"Projekt", "Bauvorhaben", "Planer"});
       }},
      {"TPrjAuswahlDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TPrjAuswahlDlg dialog(&f, f.GibProjektManager()->ProjektVerzeichnisse());
         dialog.Projektauswahl = offenesProjekt(f).Name;
         a.Bild(dialog);
       }},
      {"TProjektStartAktionDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TProjektStartAktionDlg dialog(&f);
         dialog.SetzeLetztesProjekt("\"" + f.GibProjektManager()->StartProjektname() + "\"");
         a.Bild(dialog);
       }},
      {"TFormSplash",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TFormSplash splash;
         BereiteStartbildVor(splash);
         splash.LadeBild(Pfade().Konfigurator.SplashDatei);
         a.Bild(splash);
       }},
      {"TDLGAboutBox",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDLGAboutBox dialog(&f);
         dialog.resize(640, 480);
         jedeSeite(dialog, a, {"Allgemein", "Erweitert"});
       }},
      {"TDlgPfade",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const TPfade& p = Pfade();
         TDlgPfade dialog(&f);
         dialog.Wetterpfad = p.Wetterpfad;
         FileHelper::GetWeatherPath(dialog.Wetterpfad);
         dialog.Komponentenpfad = p.Komponentenpfad;
         dialog.Profilpfad = p.Profilpfad;
         dialog.Projektpfad = p.Projektpfad;
         a.Bild(dialog);
       }},
  };
}
