// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the comparison of variants.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/vergleich/dlg/variantenvergleichdlg.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/berichtsbildschirme.h"
#include "tools/bildschirme/bildschirme.h"

std::vector<TBildschirm> VergleichBildschirme() {
  return {
      // The comparison of the example's year with the copy of a larger
      // store, and its report.
      {"Tvariantenvergleichdlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::unique_ptr<TVariante> beispiel = beispieljahr(f);
         const std::unique_ptr<TVariante> kopie = kopieMitGroesseremSpeicher(f);
         std::vector<std::unique_ptr<TMainInfo>> summen;
         TVergleichsliste liste;
         for (TVariante* v : {beispiel.get(), kopie.get()}) {
           summen.push_back(std::make_unique<TMainInfo>());
           v->Anlage()->getmaininfo(*summen.back());
           const std::string bild = MitPfadtrenner(Pfade().Temppfad) + "Bild" + std::to_string(summen.size()) + ".bmp";
           if (!SpeichereSchemabild(*v->Anlage(), bild, 200)) throw std::runtime_error("kein Schemabild " + bild);
           liste.push_back({bild, summen.back().get()});
         }
         Tvariantenvergleichdlg dialog(&f, offenesProjekt(f));
         dialog.setWindowState(Qt::WindowNoState);
         dialog.resize(1000, 900);
         dialog.FuelleTabelle(liste);
         a.Bild(dialog);
         Vergleichsbericht(f, a, dialog);
       }},
  };
}
