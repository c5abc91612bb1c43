// wwetagesaetze.h: the records through which a system works with its hot
// water per floor (TWW_EtagenWUES) and the group with each of its floors
// (TWW_Etage).
//
// Both live in the caller for the whole run and are passed by address to
// initrechne and rechne. They are memory records shared between plug-ins
// (natural alignment, checked below). Water counts 4,180 J/(kg K).
#pragma once

#include <cstddef>

// Set-up of a run (initrechne).
struct TWWEtageAuslegung {
  double Umgebungstemperatur = 0;  // in: air around the pipes, handed to the consumers [°C]
  double MittlererZapfstrom = 0;   // out: daily volume / 7,200 s, summed over the floors by the group [kg/s]
  double Auslegungsleistung = 0;   // out: mean draw flow x 4,180 x 50 K, per floor [W]
};

// One step (rechne). The caller fills the supply temperature; the group
// writes neither the supply power nor the demand power back to its owner.
struct TWWEtageSchritt {
  double Vorlauftemperatur = 0;     // in: the common supply line [°C]
  double Kaltwassertemperatur = 0;  // out: flow-weighted over the floors drawing [°C]
  double Zapfstrom = 0;             // out: water drawn from the supply line [kg/s]
  double Lieferleistung = 0;        // out: power taken from the line, draw x cp x (supply - cold water) [W]
  double Heizwaerme = 0;            // out: heat of the after-heaters [W]
  double Brennstoffleistung = 0;    // out: their fuel power [W]
  double Nutzleistung = 0;          // out: power delivered with the draw [W]
  double Bedarfsleistung = 0;       // out: power demanded at the set temperature [W]
};

static_assert(sizeof(TWWEtageAuslegung) == 24);
static_assert(offsetof(TWWEtageSchritt, Heizwaerme) == 32 && sizeof(TWWEtageSchritt) == 64);
