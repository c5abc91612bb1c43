// enevenergien.h: the monthly energies of one energy-saving regulation
// calculation (norm method or simulation), in kWh per month, and the
// solar fractions derived from them.
#pragma once

#include "plugins/basis/monatswerte.h"

class EnEVEnergien {
 public:
  // Solar yield over the whole generator output of heating and hot water
  // [%]; 100 when there is no demand.
  double Deckung() const;
  // Solar yield for heating over the heating generator output [%]; 100 without demand.
  double DeckungHzg() const;
  // Solar yield for hot water over the hot-water generator output [%]; 100 without demand.
  double DeckungWW() const;
  // Copies every series into `ziel` but the heating store losses, and not
  // the solar pump's energy.
  void kopiereNach(EnEVEnergien& ziel) const;
  // Every series and the pump's energy are finite.
  bool istGueltig() const;

  MonatsWerte Heizwaerme_Nutzenergie;
  MonatsWerte Heizwaerme_Uebergabe;   // heat transfer losses
  MonatsWerte Heizwaerme_Verteilung;  // distribution losses
  MonatsWerte Heizwaerme_Speicher;    // storage losses
  MonatsWerte Heizwaerme_Erzeuger;    // generator output
  MonatsWerte Warmwasser_Nutzenergie;
  MonatsWerte Warmwasser_Uebergabe;
  MonatsWerte Warmwasser_Verteilung;
  MonatsWerte Warmwasser_Speicher;
  MonatsWerte Warmwasser_Erzeuger;
  MonatsWerte Solarertrag;
  MonatsWerte Solarertrag_WW;
  MonatsWerte Solarertrag_Hzg;
  double Solarpumpe = 0;  // auxiliary energy of the solar pump [kWh/a]
};
