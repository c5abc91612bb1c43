// enevframegebaeude.h: TEnEVFrameGebaeude, the energy-saving regulation
// dialog's building page: the house type, the geometry in five numeric
// edits and the net floor area and volumes derived from them.
//
// Leaving an edit checks it; a valid changed value and a click on a house
// type report a change. uebernehme takes the values that passed their
// check last; an edit left invalid keeps the value before.
#pragma once

#include "plugins/plantlib/dlg/enevframe.h"

class QRadioButton;
class TNEdit;

class TEnEVFrameGebaeude : public TEnEVFrame {
 public:
  explicit TEnEVFrameGebaeude(QWidget* eltern);

  void uebernehme(EnEVModell& modell) override;
  void zeige(const EnEVModell& modell) override;

  QRadioButton* RB_Mehrfamilienhaus = nullptr;
  QRadioButton* RB_Einfamilienhaus = nullptr;
  TNEdit* NE_BeheizteWohnflaeche = nullptr;
  TNEdit* NE_AnzahlEtagen = nullptr;
  TNEdit* NE_Etagenhoehe = nullptr;
  TNEdit* NE_GebaeudeLaenge = nullptr;
  TNEdit* NE_GebaeudeBreite = nullptr;
  QLabel* LBL_Nettogrundflaeche = nullptr;
  QLabel* LBL_NettoGebaeudeVolumen = nullptr;
  QLabel* LBL_BruttoGebaeudeVolumen = nullptr;

 private:
  void verlasse(TNEdit& edit);
};
