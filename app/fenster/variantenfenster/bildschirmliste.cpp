// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the variant window, before and during a run, with its menus, the scheme's
// component popup and the economy dialog of its system.

#include <QMdiSubWindow>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/projektmanager.h"
#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/brennstoffe/wirtpardlg.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

std::vector<TBildschirm> VariantenfensterBildschirme() {
  return {
      {"TVarForm",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TVarForm* variante = f.AktiveVariante();
         auto* rahmen = static_cast<QMdiSubWindow*>(variante->parentWidget());
         rahmen->showNormal();
         a.Bild(*rahmen);
         // During a run of one day, with the temperatures shown every hour.
         TSimulationsdata& daten = f.GibProjektManager()->AktuellesProjekt()->Simulation;
         const TSimulationsdata vorher = daten;
         daten.Begin = daten.End = 0;
         daten.VorlaufMinuten = 0;
         bool aufgenommen = false;
         variante->BeiVisualisierung = [&](const TSimZeit& zeit) {
           if (aufgenommen || zeit.MinuteDesTages < 12 * 60) return;
           aufgenommen = true;
           a.Bild(*rahmen, "Lauf");
         };
         QTimer::singleShot(0, variante, [variante] {
           variante->findChild<QToolButton*>("SBvisualisierung")->click();
           variante->findChild<QSpinBox*>("UpDown1")->setValue(3);
         });
         variante->rechnbtnClick();
         variante->BeiVisualisierung = nullptr;
         daten = vorher;
         variante->anlagenmenue->popup(rahmen->mapToGlobal(QPoint(40, 40)));
         a.Bild(*variante->anlagenmenue, "Anlagendefinition");
         variante->anlagenmenue->hide();
         auto* anlagenauswahl = variante->findChild<QMenu*>("Messwerte1");
         anlagenauswahl->popup(rahmen->mapToGlobal(QPoint(40, 40)));
         a.Bild(*anlagenauswahl, "Anlagenauswahl");
         anlagenauswahl->hide();
       }},
      // The scheme's popup on the store after the store was copied.
      {"Komponentenpopup",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TVarForm* variante = f.AktiveVariante();
         auto* rahmen = static_cast<QMdiSubWindow*>(variante->parentWidget());
         rahmen->showNormal();
         TAbstractKomp& speicher = komponente(f, "WWspbiv");
         variante->BereiteKomponentenpopupVor(&speicher);
         variante->KopierenKompClick();
         variante->BereiteKomponentenpopupVor(&speicher);
         variante->Komponentenpopup->popup(rahmen->mapToGlobal(QPoint(200, 200)));
         a.Bild(*variante->Komponentenpopup);
         variante->Komponentenpopup->hide();
       }},
      // On a copy of the example's block after its run.
      {"TWirtParDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto* system = SelbstAls<TUrKomp>(&anlage(f));
         if (system == nullptr || system->Systemblockbytes().size() < sizeof(TSystemdaten))
           throw std::runtime_error("das Beispiel hat keinen Systemdatenblock");
         TSystemdaten block = *reinterpret_cast<const TSystemdaten*>(system->Systemblockbytes().data());
         TWirtParDlg dialog(&f, anlage(f), block, offenesProjekt(f));
         dialog.FormShow();
         jedeSeite(dialog, a, {"Parameter", "Investitionen", "Betriebskosten", "Einsparungen", "Fremdfinanzierung"});
       }},
  };
}
