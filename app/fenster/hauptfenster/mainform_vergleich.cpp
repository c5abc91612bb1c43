// The main window's variant comparison: the choice among the open variants,
// each chosen variant's annual summary and scheme picture, and the
// comparison window.
#include <memory>
#include <string>
#include <vector>

#include "app/dialoge/fragekurzberichtedlg.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/projektmanager.h"
#include "app/vergleich/dlg/variantenvergleichdlg.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/ui/dialogoeffner.h"

namespace {

constexpr int Bildhoehe = 200;  // of the scheme pictures [pixels]

}  // namespace

void TMainForm::ZeigeVariantenvergleich() {
  Projekt* projekt = manager().AktuellesProjekt();
  if (projekt == nullptr) return;
  std::vector<TVarForm*> fenster;
  std::vector<TFrageKurzberichteDlg::TEintrag> eintraege;
  for (TVarForm* f : Variantenfensterliste()) {
    if (f->Anlage() == nullptr) continue;
    std::string name;
    f->Anlage()->getDetailBezeichnung(name, 255);
    fenster.push_back(f);
    eintraege.emplace_back(Varianteneintrag(name, f->Variante().ErgebnisseGueltig()), f);
  }
  if (fenster.empty()) return;
  TFrageKurzberichteDlg auswahl(this);
  auswahl.InitialisiereVariantenvergleich(eintraege);
  if (ZeigeModal(auswahl) != QDialog::Accepted) return;

  // Each chosen variant in list order: a copy of its summary (simulated
  // first without valid results) and its picture "Bild<n>.bmp", n its place
  // in the list.
  std::vector<std::unique_ptr<TMainInfo>> summen;
  TVergleichsliste liste;
  for (size_t i = 0; i < fenster.size(); ++i) {
    if (!auswahl.Angehakt(static_cast<int>(i))) continue;
    const std::string bild = MitPfadtrenner(Pfade().Temppfad) + "Bild" + std::to_string(i + 1) + ".bmp";
    const TMainInfo* info = fenster[i]->LiesJahresergebnisse();
    if (info != nullptr) summen.push_back(std::make_unique<TMainInfo>(*info));
    SpeichereSchemabild(*fenster[i]->Anlage(), bild, Bildhoehe);
    liste.push_back({bild, info != nullptr ? summen.back().get() : nullptr});
  }
  AktualisiereBedienelemente();
  Tvariantenvergleichdlg vergleich(this, *projekt);
  vergleich.FuelleTabelle(liste);
  ZeigeModal(vergleich);
}
