// enevsimulationprogressdlg.h: TEnEVSimulationProgressDlg, the window that
// shows the day of the energy-saving regulation check's year simulation
// while it runs, with the button that asks it to stop.
#pragma once

#include "foundation/ui/nubform.h"

class QLabel;
class QProgressBar;
class QPushButton;

class TEnEVSimulationProgressDlg : public TNubForm {
 public:
  explicit TEnEVSimulationProgressDlg(QWidget* eltern = nullptr);

  // Before each run: the bar at its start, no stop asked for.
  void setzeZurueck();
  // The day of the year (1..365) on the bar, whose positions 0..364 are the
  // days, and in the label "Tag d/365".
  void zeigeTag(int tag);
  // The day shown; 0 before the first.
  int Tag() const { return m_tag; }
  // True once "Abbrechen" was pressed since the last setzeZurueck.
  bool Abgebrochen() const { return m_abgebrochen; }

  QProgressBar* PB_Fortschritt = nullptr;
  QLabel* LBL_Tag = nullptr;
  QPushButton* BtnAbbrechen = nullptr;

 private:
  int m_tag = 0;
  bool m_abgebrochen = false;
};
