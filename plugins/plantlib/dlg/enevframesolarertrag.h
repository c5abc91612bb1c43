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

// The bar chart of the model's monthly yields: the two norm calculations,
// and the simulation when its results are valid; the left axis from 0 to
// 1.1 times the largest monthly value shown.
TDiagramm EnEVSolarertragsdiagramm(const EnEVModell& modell);

class TEnEVFrameSolarertrag : public TEnEVFrame {
 public:
  static constexpr int Solarpumpenzeile = EnEVSummenzeile + 1;
  // The saved chart's size [px] and the height of its left axis's numbers,
  // 6 points [px].
  static constexpr int32_t Bildbreite = 640, Bildhoehe = 360, Bildachsenschrift = 8;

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
