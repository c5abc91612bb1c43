// enevframesolarertrag.h: TEnEVFrameSolarertrag, the energy-saving
// regulation dialog's yield page: the monthly solar yields of the norm
// calculations with standard and with planning values and of the
// simulation, as bars side by side and as a grid with the solar pump's
// energy. Each filling also saves the chart for the report.
#pragma once

#include "foundation/komponenten/diagramm.h"
#include "plugins/plantlib/dlg/enevframe.h"
#include "plugins/plantlib/dlg/enevmonatstabelle.h"

class QTableWidget;
class TMalflaeche;

class TEnEVFrameSolarertrag : public TEnEVFrame {
 public:
  static constexpr int Solarpumpenzeile = EnEVSummenzeile + 1;

  explicit TEnEVFrameSolarertrag(QWidget* eltern);

  // With finite energies of all three calculations: fills chart and grid and
  // writes the chart into the user's folder (EnEVSolarertragsgrafik);
  // otherwise hides both.
  void zeige(const EnEVModell& modell) override;
  // The chart as last filled.
  const TDiagramm& Diagramm() const { return m_diagramm; }

  TMalflaeche* CH_Solarertrag = nullptr;
  QTableWidget* GR_Solarertrag = nullptr;

 private:
  TDiagramm m_diagramm;
};
