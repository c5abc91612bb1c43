// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the project tree.

#include <QTreeWidgetItem>
#include <QMdiSubWindow>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/projektbaum/prjbaum.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

std::vector<TBildschirm> ProjektbaumBildschirme() {
  return {
      // The project tree with the example's store selected (scheme strip and
      // report), then with the system selected.
      {"Tprjbaumform",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TAbstractKomp& system = anlage(f);
         TAbstractKomp& speicher = komponente(f, "WWspbiv");
         f.spprojektbaumClick();
         Tprjbaumform& baum = *f.Projektbaum();
         auto* rahmen = static_cast<QMdiSubWindow*>(baum.parentWidget());
         rahmen->showNormal();
         rahmen->resize(960, 600);
         baum.KnotenVon(&system)->setExpanded(true);
         baum.PrjTreeViewMouseDown(baum.KnotenVon(&speicher));
         a.Bild(*rahmen);
         baum.PrjTreeViewMouseDown(baum.KnotenVon(&system));
         a.Bild(*rahmen, "Anlage");
         rahmen->close();
       }},
  };
}
