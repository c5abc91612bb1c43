// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the choice of a system template.

#include <QListView>
#include <QCoreApplication>
#include <QScrollBar>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/systemauswahl/dlgsystemselection.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/produkte/favoriten.h"
#include "foundation/produkte/produktdatenbank.h"
#include "tools/bildschirme/bildschirme.h"

std::vector<TBildschirm> SystemauswahlBildschirme() {
  return {
      // The shipped catalogue, with its standard template as a favourite; the
      // pictures once as the dialog opens and once tall enough to show every
      // template.
      {"TDlgSystemSelection",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::string vorher = Pfade().Favoritendatei;
         Pfade().Favoritendatei = a.Ablage("systemfavoriten.config");
         TFavoriten favoriten;
         favoriten.Add(HoleSystemTemplateRepository(Pfade().Datenbank)->GetFirstSystemTemplateByName("A1")->ID);
         favoriten.WriteToFile(Pfade().Favoritendatei);
         for (const bool icons : {false, true}) {
           TDlgSystemSelection dialog(&f);
           dialog.setOptions(std::nullopt, icons, true);
           dialog.Vorbereiten();
           a.Bild(dialog, icons ? "Systemicons" : "");
         }
         TDlgSystemSelection alle(&f);
         alle.setOptions(std::nullopt, true, true);
         alle.Vorbereiten();
         alle.show();
         QScrollBar& rollen = *alle.IconViewTemplates->verticalScrollBar();
         for (int i = 0; i < 40; ++i) {
           QCoreApplication::processEvents();
           if (rollen.maximum() == 0) break;
           alle.resize(alle.width(), alle.height() + rollen.maximum());
         }
         if (rollen.maximum() != 0) throw std::runtime_error("die Schablonen passen nicht in das Fenster");
         a.Bild(alle, "alle");
         Pfade().Favoritendatei = vorher;
       }},
  };
}
