// enevframerandbedingungen.h: TEnEVFrameRandbedingungen, the energy-saving
// regulation dialog's page of the boundary conditions: what the norm
// calculation knows of the system (heating support and its store,
// circulation) and, row by row, the values of the calculation with
// standard values beside those with the system's planning values.
//
// The grid is rebuilt from the model at every showing; which rows it has
// depends on the system's kind and stores.
#pragma once

#include "plugins/plantlib/dlg/enevframe.h"

class QTableWidget;

class TEnEVFrameRandbedingungen : public TEnEVFrame {
 public:
  explicit TEnEVFrameRandbedingungen(QWidget* eltern);

  void zeige(const EnEVModell& modell) override;

  QLabel* LBL_Heizungsunterstuetzung = nullptr;
  QLabel* LBL_Zirkulation = nullptr;
  QTableWidget* GR_Randbedingungen = nullptr;
};
