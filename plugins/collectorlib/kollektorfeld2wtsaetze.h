// kollektorfeld2wtsaetze.h: the records through which a hot-water and heating
// system drives its collector field with two heat exchangers: the
// configuration handed to setparams once per run and the step record
// exchanged in every rechne and kurzrechne.
//
// Both live only in memory and belong to the system; the field keeps a
// reference to the weather record until the next setparams and to the step
// record for the duration of a step. "WW" is the hot-water side, "Hzg" the
// heating side.
#pragma once

#include <cstdint>

#include "plugins/collectorlib/kollektorfeldsaetze.h"

struct TKollektorfeld2WTKonfig {
  const TWetterDaten* Wetter = nullptr;      // nullptr keeps the weather record handed before
  const TKollektorfeldBild* Bild = nullptr;  // nullptr: none
  // WTOptionOhne removes the heat exchanger of that side; any other value
  // keeps it. The field never makes one.
  int32_t WTOptionWW = WTOptionUnveraendert;
  int32_t WTOptionHzg = WTOptionUnveraendert;
};

// One step as the system and its field see it. In the hourly run the return
// and supply temperatures and the powers are read and written.
struct TKollektorfeld2WTDaten {
  double TReferenzWW = 0;     // in: hot-water store at its collector-loop sensor [°C]
  double TReferenzHzg = 0;    // in: heating side at its sensor [°C]
  double Reserve = 0;         // not read
  double TZielHzg = 0;        // in: target of the heating exchanger's secondary outlet [°C]
  double TRuecklaufWW = 0;    // in [°C]
  double TRuecklaufHzg = 0;   // in [°C]
  double TVorlaufWW = 0;      // out [°C]
  double TVorlaufHzg = 0;     // out [°C]
  double MassenstromWW = 0;   // out: negative in the start step of the hot-water pump [kg/s]
  double MassenstromHzg = 0;  // out: negative in the start step of a direct heating charge [kg/s]
  uint8_t AnforderungWW = 0;  // in: 1 the hot-water side asks to be charged
  uint8_t AnforderungHzg = 0; // in and out: 1 the heating side asks; cleared during the heating pause
  double LeistungWW = 0;      // out; hourly run: in, power the system rejects [W]
  double LeistungHzg = 0;     // out; hourly run: in, power the system rejects [W]
  double Einstrahlung = 0;    // out: solar power on the field as the loop reports it [W]
  double RelativerDurchfluss = 0;  // out: loop capacity flow over the nominal one; 0 while nothing is charged [-]
};
