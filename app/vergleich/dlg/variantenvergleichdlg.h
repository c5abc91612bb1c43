// variantenvergleichdlg.h: the window "Variantenvergleich": the comparison
// table of the chosen variants (vergleichstabelle.h) as a grid, one column
// per variant beside the bold captions, the scheme pictures in their row,
// and the buttons "SchliesZen", "Bericht" (the printed comparison) and
// "Kopieren" (the grid to the clipboard). The planner may move and widen
// the columns; copy and report take them in the order shown.
//
// The main window fills it once (FuelleTabelle) and shows it modally; the
// list and its summaries must outlive the window.
#pragma once

#include <string>

#include "app/vergleich/vergleichstabelle.h"
#include "foundation/ui/nubform.h"

class Projekt;
class QTableWidget;

class Tvariantenvergleichdlg : public TNubForm {
 public:
  Tvariantenvergleichdlg(QWidget* eltern, const Projekt& projekt);

  void FuelleTabelle(const TVergleichsliste& liste);
  const TVergleichsTabelle& Tabelle() const { return m_tabelle; }
  QTableWidget* AdvGrid() const { return m_gitter; }

  // The shown rows in the columns' display order (TabellenText).
  std::string TabellenText() const;
  void Schliessen1Click();
  void drucken1Click() { ZeigeBericht(); }
  void kopieren1Click();
  // The printed comparison of the grid as shown.
  void ZeigeBericht();

  // The height of the picture row [pixels].
  static constexpr int Bildhoehe = 200;

 private:
  void zeigeTabelle(bool vollstaendig);

  const Projekt& m_projekt;
  const TVergleichsliste* m_liste = nullptr;
  TVergleichsTabelle m_tabelle;
  QTableWidget* m_gitter;
};
