// variantenbilanz.h: the energy balance of a simulated system.
//
// Every result record carries a balance kind that says how its annual value
// (series 1, in Wh) enters the balance: 199 and 200 are supplied to the
// system, 201 and 202 removed from it, 203 stored in its capacities; 196 to
// 198 describe the collector loop and are only shown. The walk goes over
// all records of the system's tree nine times, one kind per pass in the
// order 198, 197, 196, 199, 199, 200, 201, 203, 202, fills the balance
// table (a kind-199 record twice: as leaving its component, and under
// "Energiebilanz System" as supplied) and checks that supplied equals
// removed plus stored within 1 %.
#pragma once

#include <string>
#include <vector>

#include "app/bilanz/bilanztabelle.h"

class TAbstractKomp;

struct TBilanzpruefung {
  double Zugefuehrt = 0.0;   // [Wh]
  double Abgefuehrt = 0.0;
  double Gespeichert = 0.0;
  double Differenz = 0.0;    // removed + stored - supplied [Wh]
  double RelativerFehler = 0.0;  // [%] of the supplied energy
  // The information box to show, empty when the balance closes within 1 %.
  // Its first line names the variant and the system type; then either
  // "keine zugefuEhrte Energie?" when nothing was supplied, or the balance's
  // lines and totals, its largest terms and what the user can do.
  std::string Meldung;
};

// Fills the table (InitTabelle done) with the system's key values and every
// balance record, and checks the balance.
TBilanzpruefung PruefeEnergiebilanz(TAbstractKomp& anlage, TBilanzTabelle& tabelle);
