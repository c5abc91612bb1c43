// solarziel.h: where a solar circuit that serves a store and a pool sends
// its heat in a step, and the return temperature it is handed.
//
// The circuit charges either the store or, through its own heat exchanger,
// the pool. With store priority the store is charged while it may be and
// the collectors are more than 2 K above its sensor; otherwise the pool
// when it wants heat and the collectors are above it. Pool charging that
// goes on is interrupted after 60 minutes for up to 12 minutes, so that the
// store gets its chance again; a step in store mode starts the period anew.
//
// The circuit's return is smoothed against its target: the difference of
// the steps' returns from their targets is summed (store and pool each
// their own sum) and a quarter of the mean difference, at most 20 K, is
// taken off the target. Both sums and the routing's state live in one
// record, which the system registers as step state: a repeated minute
// starts from the same record as its first pass.
#pragma once

#include <cstdint>

// The routing's and the smoothing's state of a run.
struct TSolarzielZustand {
  long double SummeSpeicher = 0;   // smoothing sum of the store's return [K kg/s step]
  long double SummeSB = 0;         // the same of the pool exchanger's return
  int32_t LetzteUmschaltung = -100;  // minute of the year the pool period began
  uint8_t Speichermodus = 1;         // the last step charged the store
};

// A run starts in store mode with no period begun and both sums cleared.
inline void StarteSolarziel(TSolarzielZustand& z) { z = TSolarzielZustand{}; }

enum class TSolarziel : uint8_t { Speicher = 0, Schwimmbad = 1, Ruhe = 2 };

// What the routing sees of the step before.
struct TSolarzielLage {
  bool SpeicherOffen = false;    // the store may be charged
  bool PoolWill = false;         // the pool accepts solar heat
  bool Speichervorrang = true;   // the store is charged first
  double TKollektor = 0;         // the circuit's flow [°C]
  double TSpeicher = 0;          // the store at its collector sensor [°C]
  double TPool = 0;              // the pool water [°C]
  int32_t Minute = 0;            // minute of the year of the step
};

// The target of the step; under store priority it moves the pool period's
// start in `z` (the store-mode flag is the caller's, set after the step's
// decision).
TSolarziel bestimmeSolarziel(const TSolarzielLage& lage, TSolarzielZustand& z);

// A smoothed return [°C] and whether the difference asks for one-minute
// steps.
struct TGeglaetteterRuecklauf {
  double Temperatur = 0;
  bool Feinschritt = false;
};
// From the circuit's mass flow `m` [kg/s] and return `tRuecklauf` [°C],
// the target `tZiel` [°C] and the step length [min]: without flow the
// target itself (the sum unchanged); else the target less a quarter of the
// mean difference, within 20 K.
TGeglaetteterRuecklauf glaetteRuecklauf(TSolarzielZustand& z, double m, double tRuecklauf, double tZiel,
                                        int32_t schritt);
// The same for the pool exchanger's return with its own sum.
TGeglaetteterRuecklauf glaetteRuecklaufSB(TSolarzielZustand& z, double m, double tRuecklauf, double tZiel,
                                          int32_t schritt);
