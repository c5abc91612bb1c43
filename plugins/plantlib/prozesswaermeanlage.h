// prozesswaermeanlage.h: what the process-heat systems share: their balance
// check, which counts the process heat the load took as energy out.
#pragma once

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/komponenten/abstraktkomp.h"

// The 728-byte balance check of a process-heat system (nothing without a
// record): the irradiation, the field's heat ("E-KK"), the solar heat
// used (the system's "E-Solar"), the boiler's heat and the hot-water values; with `brennstoff` also
// the heat generator's primary energy and the fuel consumed and saved by
// that fuel's names (a system without heat generator hands none, they stay
// 0); the losses and content changes of the store (plain, "S" and "P").
// In came the field's and the boiler's heat less what the stores kept; out
// went the hot water, the stores' losses and the process heat ("E-PW").
// Then the collector's and the system's efficiency and the overall solar
// fraction.
void PruefeProzesswaermebilanz(TAbstractKomp& anlage, void* daten, const TBrennstoffRecord* brennstoff);
