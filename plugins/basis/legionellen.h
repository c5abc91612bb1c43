// legionellen.h: the legionella protection of a separately heated hot-water
// store. Two checks, asked once per step, decide when a protection phase
// starts and when it ends; while one runs the system raises the boiler's
// target to the protection temperature.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/simzeit.h"

#pragma pack(push, 1)
// The settings, 48 bytes of the system's parameter block.
struct Tlegionellendata {
  double Schutztemperatur;  // [°C]
  int32_t Startzeit;        // minute of the day; the phase starts in the hour Startzeit div 60
  uint8_t Wochentage[7];    // Monday first, 1 = a phase may start that day
  uint8_t Erkennung;        // 1: a store found hot enough in time saves that day's phase
  uint8_t Reserve[16];      // stored only
  int32_t MaxDauer;         // longest phase [s]
  int32_t Haltezeit;        // the phase ends once the store has been hot this long [s]
  uint8_t Text[4];          // a text reference of the stored layout, kept as zero bytes
};
#pragma pack(pop)

QUEL_GROESSE(Tlegionellendata, 48);
QUEL_OFFSET(Tlegionellendata, Startzeit, 8);
QUEL_OFFSET(Tlegionellendata, Erkennung, 19);
QUEL_OFFSET(Tlegionellendata, MaxDauer, 36);
QUEL_OFFSET(Tlegionellendata, Text, 44);

// The settings the systems start from: 60 °C at 15:00 every day, no
// detection, at most 2 hours, 1 hour held.
Tlegionellendata StandardLegionellendata();

// What the system keeps between steps. The two times start far in the past,
// so that the first day may start a phase and detection works at once.
struct TLegionellenzustand {
  bool PhaseLaeuft = false;
  bool TemperaturErreicht = false;
  TSimZeit Phasenbeginn = LangeHer();
  TSimZeit Erreichtzeit = LangeHer();

  static constexpr TSimZeit LangeHer() {
    TSimZeit z;
    z.Zaehler = -100 * 525600;
    return z;
  }
};

// At the start of a step, before the components run. Switched off, both
// flags are cleared. Otherwise detection may mark the store as hot enough
// (at most 2 K below the protection temperature, more than 240 minutes after
// the last start) for 1440 minutes, and a phase starts in the start hour of
// an enabled weekday when none runs, none started that day and the store
// was not found hot enough. Times compare on the continuous minute counter,
// which runs on through the turn from the pre-run into the year.
void pruefeLegionellenStart(bool eingeschaltet, const Tlegionellendata& daten, const TSimZeit& zeit,
                            bool& TemperaturErreicht, TSimZeit& Phasenbeginn, bool& PhaseLaeuft,
                            TSimZeit& Erreichtzeit, double speichertemperatur);
// After the boiler ran, while a phase runs: it ends once the longest phase
// has passed, or once the store has been above the protection temperature
// for longer than the hold time since it first got there in this phase.
void pruefeLegionellenEnde(const Tlegionellendata& daten, const TSimZeit& zeit, const TSimZeit& Phasenbeginn,
                           bool& PhaseLaeuft, TSimZeit& Erreichtzeit, double speichertemperatur);
