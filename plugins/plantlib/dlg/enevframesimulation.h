// enevframesimulation.h: TEnEVFrameSimulation, the energy-saving regulation
// dialog's page of the simulation's results: the solar yield and coverage
// of the whole year, and, where the system lets them be told apart, those
// of the hot water and of the heating with the simulated generator output
// and how far it lies from the norm's.
#pragma once

#include <string>

#include "plugins/plantlib/dlg/enevframe.h"

class QGroupBox;
class EnEVEnergien;
class EnEVSolaranlage;

// How far the simulated generator output lies from the norm's, as the page
// writes it: "(+5.01 % Abweichung vom Normbedarf)" beyond 5 % either way,
// empty within, and empty when the norm has no output to compare with.
std::string EnEVAbweichungstext(double simuliert, double norm);

class TEnEVFrameSimulation : public TEnEVFrame {
 public:
  // The values of one service: its generator output, solar yield, coverage
  // and deviation from the norm, or the note that the system cannot tell
  // them apart.
  struct TDienst {
    QWidget* PN_Werte = nullptr;
    QLabel* LBL_Erzeugerabgabe = nullptr;
    QLabel* LBL_Solarertrag = nullptr;
    QLabel* LBL_Deckungsanteil = nullptr;
    QLabel* LBL_Abweichung = nullptr;
    QLabel* LBL_KeineTrennung = nullptr;
  };

  explicit TEnEVFrameSimulation(QWidget* eltern);

  // The simulation's results when they are valid, else only the note that
  // there are none.
  void zeige(const EnEVModell& modell) override;
  // The results of the simulation beside the standard calculation's.
  void zeigeErgebnisse(const EnEVEnergien& simulation, const EnEVEnergien& norm, const EnEVSolaranlage& anlage);

  QLabel* LBL_KeineErgebnisse = nullptr;
  QWidget* PN_Ergebnisse = nullptr;
  QLabel* LBL_Solarertrag = nullptr;
  QLabel* LBL_Deckungsanteil = nullptr;
  TDienst Warmwasser;
  QGroupBox* GB_Heizung = nullptr;
  TDienst Heizung;
  QLabel* PN_KeineHeizung = nullptr;
};
