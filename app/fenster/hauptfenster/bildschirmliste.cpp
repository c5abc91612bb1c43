// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the main window with and without its tool bar, its library menu, the fuel
// library and fuel editor the library opens, and the wait window of its long
// tasks.

#include <QMenu>
#include <stdexcept>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/hauptfenster/messagetranslatedlg.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/brennstoffe/bibliothekform.h"
#include "foundation/ui/brennstoffe/dlgneuerbrennstoff.h"
#include "tools/bildschirme/bildschirme.h"

namespace {

void hauptfenster(TMainForm& f, TBildschirmAufnahme& aufnahme, bool werkzeugleiste, const char* seite) {
  Pfade().Werkzeugleiste = werkzeugleiste;
  f.AktualisiereBedienelemente();
  f.resize(1180, 760);
  aufnahme.Bild(f, seite);
  Pfade().Werkzeugleiste = true;
  f.AktualisiereBedienelemente();
}

}  // namespace

std::vector<TBildschirm> HauptfensterBildschirme() {
  return {
      {"TMainForm",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         hauptfenster(f, a, true, "Werkzeugleiste");
         hauptfenster(f, a, false, "Panel");
       }},
      // The library menu opened, outside and in quality mode, with its
      // component libraries.
      {"Datenbanken",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto* menue = f.findChild<QMenu*>("MItemDatenbanken");
         const bool qualitaet = Pfade().Qualitaetsmodus;
         for (const bool modus : {false, true}) {
           Pfade().Qualitaetsmodus = modus;
           f.WendeBibliothekssichtbarkeitAn();
           menue->popup(f.mapToGlobal(QPoint(200, 30)));
           a.Bild(*menue, modus ? "Quality" : "");
           menue->hide();
         }
         Pfade().Qualitaetsmodus = qualitaet;
         f.WendeBibliothekssichtbarkeitAn();
         auto* komponenten = f.findChild<QMenu*>("MItemKomponenten");
         komponenten->popup(f.mapToGlobal(QPoint(200, 30)));
         a.Bild(*komponenten, "Komponenten");
         komponenten->hide();
       }},
      {"TBibliothekForm",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TBibliothekForm form(&f);
         form.FormShow();
         a.Bild(form);
       }},
      // A shipped fuel, and a new one counted in kWh.
      {"TDlg_neuerBrennstoff",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const TBrennstoffDataModule daten;
         const auto brennstoffe = daten.Brennstoffliste();
         const auto typen = daten.Brennstofftypen();
         const auto einheiten = daten.Einheiten();
         if (brennstoffe->Anzahl() == 0) throw std::runtime_error("die Brennstoffdatenbank ist leer");
         TBrennstoffObj mitgeliefert = *brennstoffe->GetBrennstoff(0);
         TBrennstoffObj strom;
         strom.Bezeichnung = _("Neuer Brennstoff");
         strom.Brennstofftyp = 2;
         strom.EinheitId = 6;
         strom.Hu = strom.Ho = 1.0;
         strom.Kosten = 0.2 / JProKWh;
         const struct {
           TBrennstoffObj* Brennstoff;
           const char* Titel;
           const char* Seite;
         } faelle[] = {{&mitgeliefert, N_("Bearbeite EnergietraEger"), "Mitgeliefert"},
                       {&strom, N_("Neuer EnergietraEger"), "kWh"}};
         for (const auto& fall : faelle) {
           TDlg_neuerBrennstoff dialog(&f, *einheiten, *typen, *fall.Brennstoff);
           dialog.setWindowTitle(QString::fromStdString(_(fall.Titel)));
           dialog.FormShow();
           a.Bild(dialog, fall.Seite);
         }
       }},
      // The wait window of the long tasks, over the main window.
      {"TMessageTranslateDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TMessageTranslateDlg warten(&f);
         warten.show();
         a.Bild(warten);
         warten.close();
       }},
  };
}
