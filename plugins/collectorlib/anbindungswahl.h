// anbindungswahl.h: which consumer the collector field for several
// consumers charges in a step.
//
// Both controls read the loop outlet of the previous step as the collector
// sensor: a consumer is switched on when the outlet reaches its reference
// plus the switch-on difference and stays on while the outlet stays at or
// above its reference plus the switch-off difference. Only present
// connections among the first three can be chosen: the fourth slot has no
// charging path. At most one connection is active afterwards.
#pragma once

#include <cstdint>

#include "plugins/collectorlib/kollektorfeldsbsaetze.h"

// Charging a priority above 1 stops after this many minutes in total; then
// those priorities pause for the given minutes.
inline constexpr int32_t NiedrigePrioritaetMax = 60;
inline constexpr int32_t NiedrigePrioritaetPause = 10;

// The consumer with the lowest threshold among those asking with class 1.
// Ties go to the lower connection number.
void waehleEnergetisch(const TKollektorfeldSBParameter& p, TKollektorfeldSBZustand& z);

// Priority 1 to 4 in turn, connections in index order within a priority: the
// first that asks with class `klasse` and reaches its threshold becomes the
// only active one. Whether one was chosen.
bool waehleAnbindung(const TKollektorfeldSBParameter& p, TKollektorfeldSBZustand& z, uint8_t klasse);

// Priority control for a step of `minuten`: lower priorities are charged for
// at most an hour in total, then switched off and paused; class-1 requests
// before class-2 requests; nothing active when neither can be served.
void waehleNachPrioritaet(const TKollektorfeldSBParameter& p, TKollektorfeldSBZustand& z, int32_t minuten);
