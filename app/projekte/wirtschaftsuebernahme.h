// wirtschaftsuebernahme.h: the annual results of a run taken into the
// economy part of the system's data block, so that the economy calculation
// and its report work with the yields of the last run.
#pragma once

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"

// Takes from the annual summary: the reference area; the solar yield in
// whole kWh (the collector loop's yield when hot water and heating cannot be
// told apart, else the solar shares of hot water, heating and pool), the
// fuel savings and the electric savings [kWh]; the reference fuel, with the
// fuel price cleared when the fuel's type changes (set to the new fuel's
// price when the block had no fuel before); and the full-load hours
// of the auxiliary consumers that ran (collector-loop pump in slot 0,
// buffer-discharge pump in slot 1, cooling unit with its nominal power in
// slot 4, numbered 0, 1, 2 in that order; every other slot unused). The
// changed-by-hand marks of the yield, the fuel and the electric savings are
// cleared, since the run's values replace what was typed.
void UebernimmJahresergebnisse(const TMainInfo& info, TSystemdaten& block);
