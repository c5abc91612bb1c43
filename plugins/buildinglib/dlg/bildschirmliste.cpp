// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the building, its use and profiles, and the comparison of a PCM building.

#include <QLabel>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <stdexcept>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/ui/qtmeldungen.h"
#include "plugins/buildinglib/dlg/bildschirme.h"
#include "plugins/buildinglib/dlg/dlgassignment.h"
#include "plugins/buildinglib/dlg/dlgbuilding.h"
#include "plugins/buildinglib/dlg/dlguseprofile.h"
#include "plugins/buildinglib/gebaeude.h"
#include "plugins/plantlib/dlg/bildschirme.h"
#include "plugins/storagelib/dlg/bildschirme.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

std::vector<TBildschirm> BuildinglibBildschirme() {
  return {
      // The building's dialog, every page, on a new building with its
      // defaults in the example's system, whose owner would allow heating,
      // cooling and air collectors.
      {"TBuildingDLG",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gebaeude(ErzeugeKomponente("BuildingModels", "TBuilding"));
         if (!gebaeude) throw std::runtime_error("kein GebaEude");
         gebaeude->init(true, "", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
         gebaeude->setzedefaultwerte(0, nullptr);
         Gebaeudeparameter& p = dynamic_cast<TBuilding&>(*gebaeude).Parameter();
         p.HeizungMoeglich = p.KuehlungMoeglich = p.Luftkollektoren = 1;
         const char* seiten[] = {"Geometrie", "Bauart", "Nutzung", "Heizen", "Kuehlen"};
         for (int seite = 0; seite < 5; ++seite) a.Bild(*BildschirmBuildingDLG(*gebaeude, seite), seiten[seite]);
       }},
      // The building's year use and its three kinds of use profile.
      {"TDlgAsmnt", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmDlgAsmnt()); }},
      {"TDlgProfil_Solltemperatur",
       [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmDlgProfil(TProfilart::Solltemperatur)); }},
      {"TDlgProfil_Waermequellen",
       [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmDlgProfil(TProfilart::Waermequellen)); }},
      {"TDlgProfil_Lueftung",
       [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmDlgProfil(TProfilart::Lueftung)); }},
      // The dynamic building with all three slices: mechanical ventilation
      // with heat recovery, radiators, and cooling ceilings as the owner of a
      // run allows them.
      {"Gebaeudebild",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TKomponentenPlatz gebaeude(ErzeugeKomponente("BuildingModels", "TBuilding"));
         if (!gebaeude) throw std::runtime_error("kein GebaEude");
         gebaeude->init(true, "", nullptr, nullptr, 0, 0);
         gebaeude->setzedefaultwerte(0, nullptr);
         Gebaeudeparameter& p = dynamic_cast<TBuilding&>(*gebaeude).Parameter();
         p.MechanischeLueftung = p.Waermerueckgewinnung = 1;
         p.KuehlungMoeglich = 1;
         TPunkt ende;
         gebaeude->initpaint({0, 0}, ende, true);
         a.Bild(*BildschirmKomponentenbild(*gebaeude));
       }},
      // The comparison of a reference and a PCM building: its scheme and the
      // question its dialog asks, answered Yes.
      {"Anlagenschema_PCM1",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSystemPCM"))); }},
      {"TSystemPCM_Frage",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz pcm = beispielAnlage(f, "TSystemPCM");
         TQtMeldungen boxen;
         TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&boxen);
         bool aufgenommen = false;
         QTimer::singleShot(0, &f, [&] {
           QWidget* box = QApplication::activeModalWidget();
           if (box == nullptr) return;
           a.Bild(*box);
           aufgenommen = true;
           if (auto* ja = box->findChild<QPushButton*>("Yes")) ja->click();
         });
         int32_t code = 0;
         pcm->showdialog(code, nullptr);
         SetzeMeldungsAusgabe(vorher);
         if (!aufgenommen) throw std::runtime_error("die Frage der Anlage wurde nicht gezeigt");
       }},
  };
}
