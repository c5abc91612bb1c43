#include "tools/bildschirme/bildschirme.h"

#include <QMdiSubWindow>
#include <QTabWidget>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/hauptfenster/mainform_regeln.h"
#include "app/fenster/projektdialoge/dlgaboutbox.h"
#include "app/fenster/projektdialoge/dlgpfade.h"
#include "app/fenster/projektdialoge/dlgvariantenname.h"
#include "app/fenster/projektdialoge/formsplash.h"
#include "app/fenster/projektdialoge/prjauswahldlg.h"
#include "app/fenster/projektdialoge/projektdatendlg.h"
#include "app/fenster/projektdialoge/projektstartaktiondlg.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/projektmanager.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/pfade.h"

namespace {

const Projekt& offenesProjekt(TMainForm& f) { return *f.GibProjektManager()->AktuellesProjekt(); }

// Every page of a dialog's tab widget, each as a picture of its own.
void jedeSeite(QWidget& dialog, TBildschirmAufnahme& aufnahme, std::initializer_list<const char*> seiten) {
  auto* reiter = dialog.findChild<QTabWidget*>("PageControl1");
  int index = 0;
  for (const char* seite : seiten) {
    reiter->setCurrentIndex(index++);
    aufnahme.Bild(dialog, seite);
  }
}

void hauptfenster(TMainForm& f, TBildschirmAufnahme& aufnahme, bool werkzeugleiste, const char* seite) {
  Pfade().Werkzeugleiste = werkzeugleiste;
  f.AktualisiereBedienelemente();
  f.resize(1180, 760);
  aufnahme.Bild(f, seite);
  Pfade().Werkzeugleiste = true;
  f.AktualisiereBedienelemente();
}

}  // namespace

const std::vector<TBildschirm>& Bildschirme() {
  static const std::vector<TBildschirm> tabelle = {
      {"TMainForm",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         hauptfenster(f, a, true, "Werkzeugleiste");
         hauptfenster(f, a, false, "Panel");
       }},
      {"TVarForm",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TVarForm* variante = f.AktiveVariante();
         auto* rahmen = static_cast<QMdiSubWindow*>(variante->parentWidget());
         rahmen->showNormal();
         a.Bild(*rahmen);
       }},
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
  return tabelle;
}
