// wwbereitunghzgsaetze.h: the records through which an owning system drives
// the charging system with space heating (TwwbereiterundHzg). Each begins
// with the family's record (wwbereitungsaetze.h), whose fields the heating
// system reads under their names of its own (VMaxStunde, HzKreise,
// TPufferHzEin, TPufferHzAus), and appends its own fields. Memory records
// shared between plug-ins, naturally aligned; sizes checked below.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plugins/storagelib/wwbereitungsaetze.h"

struct TWWBereitungHzgStart : TWWBereitungStart {
  double Ungelesen2 = 0;        // not read
  double HzLast = 0;            // in: design heating load [W]
  double HzWert = 0;            // in: design indoor temperature handed to the heating circuit [°C]
  double DTAus = 0;             // in: switch-off difference of the solar charging [K]
  double DTEin = 0;             // in: switch-on difference of the solar charging [K]
  double DTHzAus = 0;           // in: switch-off difference of the return preheating [K]
  double DTHzEin = 0;           // in: switch-on difference of the return preheating [K]
  double MHzAuslegung = 0;      // out: design flow of the heating circuit [kg/s]
  double PVolumenstromAus = 0;  // out: the primary flow of the run [l/h]
};

struct TWWBereitungHzgSchritt : TWWBereitungSchritt {
  double MHzPuffer = 0;      // in/out: heating return led through the buffer in the next step, 0 when off [kg/s]
  double THzRueck = 0;       // out: mixed return of the heating circuit [°C]
  double QKesselGesamt = 0;  // out: heat of the boiler's burner, never below 0 [W]
  double QKesselWW = 0;      // out: boiler heat into the tanks (reheating and legionella) [W]
  double QSolarGesamt = 0;   // out: solar heat to hot water and heating [W]
  double QSolarWW = 0;       // out: solar heat to the hot water [W]
  double QSolarHz = 0;       // out: solar heat to the heating [W]
  double QHzBedarf = 0;      // in: heating demand of the step; the boiler heats while it is above 0 [W]
  double HzWert2 = 0;        // in: load fraction of the hour handed to the heating circuit [-]
  // in: the buffer's outlet the heating return is led through, when the
  // owner draws it apart from the exchanger's; 0: TPufferAus [°C]
  double TPufferHzVorlauf = 0;
  double MHzPufferJetzt = 0;  // out: heating flow led through the buffer in this step [kg/s]
};

// The appended fields follow the family's records without a gap.
static_assert(sizeof(TWWBereitungStart) == 2448 && sizeof(TWWBereitungHzgStart) == 2448 + 9 * sizeof(double));
static_assert(sizeof(TWWBereitungSchritt) == 128 && sizeof(TWWBereitungHzgSchritt) == 128 + 11 * sizeof(double));
static_assert(offsetof(TWWBereitungStart, VMaxStunde) == 16 && offsetof(TWWBereitungStart, HzKreise) == 64);
static_assert(offsetof(TWWBereitungSchritt, TPufferHzEin) == 112 && offsetof(TWWBereitungSchritt, TPufferHzAus) == 120);
