// simulationszeitraum.h: the rules of the simulation-period dialog without
// its window: the period of a month, the recording intervals a period
// allows, and what OK takes over into the project's settings.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/uebersetzung.h"

// The recording intervals [min] with their labels (msgids).
inline constexpr std::array<int32_t, 4> Aufzeichnungsintervalle = {1, 6, 60, 1440};
inline constexpr std::array<const char*, 4> Intervalltexte = {N_("1 Minute"), N_("6 Minuten"), N_("1 Stunde"),
                                                              N_("1 Tag")};

// Which intervals the list offers (indices into the table, both included)
// and which of them is the default.
struct TIntervallangebot {
  int32_t Von = 1;
  int32_t Bis = 3;
  int32_t Standardintervall = 6;  // [min]
};

// For the period from `begin` to `ende` (the first minute of the last
// day): 6 minutes to 1 day with 6 minutes, from 32 days 1 hour and 1 day
// with 1 hour; in the quality mode only 6 minutes with 1 minute (from 8 days
// 6 minutes to 1 day with 6 minutes); with the one-minute step only 1
// minute.
TIntervallangebot BestimmeIntervalle(int32_t begin, int32_t ende, bool qualitaetsmodus, bool immerEinMinutenSchritt);

// Begin and End of the month `monat` (1..12), or of the whole year for 0.
void SetzeMonatszeitraum(int32_t monat, TSimulationsdata& daten);
