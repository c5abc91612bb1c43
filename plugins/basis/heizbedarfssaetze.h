// heizbedarfssaetze.h: the records by which a heating system takes the
// space-heating demand of its building: the design values before the run
// and the demand of each step, which it passes on to its heating circuit.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"

#pragma pack(push, 1)
// Filled by the heating demand's initrechne.
struct Heizdaten {
  double Raumtemperatur;          // [°C]
  double Heizgrenztemperatur;     // [°C]
  double Normaussentemperatur;    // [°C]
  double Normwaermestrombedarf;   // design heat load [W]
  uint8_t Betriebstage[365];      // 1: heating may run that day (1 January first)
};
#pragma pack(pop)

QUEL_GROESSE(Heizdaten, 397);

// Filled by the heating demand in every step.
struct Heizbedarfsschritt {
  double Bedarf = 0;      // heating demand of the hour [W]
  double Lastanteil = 0;  // load fraction of the hour [-], 0..1
};
