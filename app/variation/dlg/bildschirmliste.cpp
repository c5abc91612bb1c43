// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the variation window.

#include <QComboBox>
#include <QTabWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/variation/dlg/variationform.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/ui/qttext.h"
#include "tools/bildschirme/berichtsbildschirme.h"
#include "tools/bildschirme/bildschirme.h"

std::vector<TBildschirm> VariationBildschirme() {
  return {
      // The example after a variation of its number of collectors over a
      // whole year (4, 6 and 8), its chart and table, and the report.
      {"TVariationform",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TVarForm& fenster = *f.AktiveVariante();
         const auto umgebung = fenster.Variationsumgebung();
         TVariationform form(&f, *umgebung);
         form.Initialisiere();
         // The configuration names the collector loop as the menu shows it.
         int32_t cbIndex = 0;
         std::string dialog;
         for (const TKomponentenwahl& e : umgebung->Komponentenmenue()) {
           if (form.findChild<QComboBox*>("CBKomponenten")->findText(QtText(ErsetzeAlle(e.Text, "&", ""))) < 0)
             continue;
           ++cbIndex;
           if (e.Komponente != nullptr && e.Komponente->getKennungPtr()->Klassenname.str() == "TKollektorkreis") {
             dialog = ErsetzeAlle(e.Text, "&", "");
             break;
           }
         }
         if (dialog.empty()) throw std::runtime_error("das Beispiel hat keinen Kollektorkreis im Menue");
         const std::string datei = FileHelper::CombinePath(Pfade().Benutzerpfad, "Kollektoranzahl.PIni");
         TVariationsmodell& m = form.Modell();
         m.Tiefe = 0;
         TVariationsParameter& s = m.Slots[0];
         s.Dialog = dialog;
         s.Parameter = s.KurzText = "Anzahl der Kollektoren:";
         s.ParameterName = "nanzahl";
         s.Klassenname = "TKollektorkreis";
         s.DataRel = 152;
         s.Min = 4;
         s.Max = 8;
         s.Anzahl = 3;
         s.UrsprungsWert = "6";
         s.CBIndex = cbIndex;
         m.Slots[1].Anzahl = 1;
         form.SpeichereKonfiguration(datei);
         form.LadeKonfiguration(datei);
         form.BtnStartClick();
         if (m.Ergebnisse.D[2][0] <= m.Ergebnisse.D[0][0]) throw std::runtime_error("die Variation rechnet nicht");
         form.resize(900, 680);
         form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(0);
         a.Bild(form);
         form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
         a.Bild(form, "Tabelle");
         Variationsbericht(f, a, form);
       }},
  };
}
