// simulationslauf.h: what a caller hands to a system's year run.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/zeichnen.h"

struct TSimulationsLauf {
  // Shared flag by which the caller (usually from its callback) ends the run
  // after the current pass; without one nothing runs.
  bool* Stopp = nullptr;
  // Receives the result file's lines; may be absent for a pre-run.
  std::ostream* Ergebnisse = nullptr;
  // Called after every pass with the clock; false ends the run.
  std::function<bool(TSimZeit&)> Rueckmeldung;
  int32_t Startminute = 0;       // minute counter; negative for a pre-run
  int32_t Endminute = 524160;    // the run goes through this minute's day
  int32_t Schritt = 6;           // [min], at least 1
  int32_t Ausgabeintervall = 60; // [min] per result row, at least 1
  bool Vorlauf = false;          // a pre-run writes nothing
  TZeichenflaeche* Zeichenziel = nullptr;  // scheme to repaint during the run
};

// The key figures of a run.
struct TKennzahlen {
  double DeckungWW = 0.0;     // solar fraction of hot water [-]
  double DeckungGes = 0.0;    // total solar fraction [-]
  double Nutzungsgrad = 0.0;  // utilisation ratio of the collector field [-]
};
