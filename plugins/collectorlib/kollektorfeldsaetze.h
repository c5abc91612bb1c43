// kollektorfeldsaetze.h: the records through which a system drives its
// collector field (the field with one heat exchanger and the gravity loop):
// the configuration handed to setparams once per run and the step record
// exchanged in every rechne and kurzrechne.
//
// Both live only in memory and belong to the system; the field keeps a
// reference to the weather record of the configuration until the next
// setparams and to the step record for the duration of a step.
#pragma once

#include <cstdint>

#include "foundation/kern/shortstring.h"
#include "foundation/komponenten/kennung.h"
#include "plugins/basis/wetterdaten.h"

// Exchange id by which a field asks its system whether the system imposes
// the secondary flow (a byte the system sets to 1); the flow itself then
// comes with every step in TKollektorfeldDaten::SekMassenstrom.
constexpr uint8_t DatenIdSekundaerstromVorgegeben = 11;

// The exchanger options of the configuration.
constexpr int32_t WTOptionOhne = -1;         // no heat exchanger: an existing one is dropped
constexpr int32_t WTOptionUnveraendert = 0;  // leave the heat exchanger as it is
constexpr int32_t WTOptionMit = 1;           // with heat exchanger: one is made when there is none

// An alternative scheme picture: flag 1 sets it (as exchange id 33 does).
using TKollektorfeldBild = TAlternativesBild;

struct TKollektorfeldKonfig {
  const TWetterDaten* Wetter = nullptr;      // nullptr keeps the weather record handed before
  const TKollektorfeldBild* Bild = nullptr;  // nullptr: none
  int32_t WTOption = WTOptionUnveraendert;
  uint8_t MatchedFlowAngeboten = 0;  // the system offers matched flow (shown by the dialog)
};

// One step as the system and its field see it. In the hourly run the return
// temperature, supply temperature and power are read and written.
struct TKollektorfeldDaten {
  double TInnen = 0;          // in: around the indoor pipes of the loop [°C]
  double TReferenz = 0;       // in: store temperature at the collector-loop sensor [°C]
  double TBasis = 0;          // in: to which a relative target temperature is added [°C]
  double TRuecklauf = 0;      // in: from the store; loop inlet, or secondary inlet with a heat exchanger [°C]
  double TVorlauf = 0;        // out: into the store [°C]
  double Massenstrom = 0;     // out: into the store; negative in the step a pump starts without heat exchanger [kg/s]
  double TOben = 0;           // in: compared with the matched-flow threshold [°C]
  double TFuehler = 0;        // in: temperature of sensor switching; 0 or less disables it [°C]
  double TFuehlerGrenze = 0;  // in: sensor switching only while the sensor is below this [°C]
  uint8_t Freigabe = 1;       // in: 0 forbids the pump to run in this step
  double Leistung = 0;        // out: heat delivered by the loop; hourly run: in, power the system rejects [W]
  double Einstrahlung = 0;    // out: solar power on the field as the loop reports it [W]
  double RelativerDurchfluss = 0;  // out: loop capacity flow over the nominal one; 0 without a nominal one [-]
  double SekMassenstrom = 0;       // in: the imposed secondary flow, when the system imposes one [kg/s]
};
