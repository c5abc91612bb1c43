// luftgrenzen.h: the numeric fields of the air collector's and the air
// circuit's blocks that their dialogs and a run check alike, and the
// limits a run adds where a value beyond them is physically impossible.
#pragma once

#include <span>

#include "foundation/einheiten/nfeld.h"

// The air collector dialog's edits: dimensions, flows, efficiency.
std::span<const TNFeld> Luftkollektorfelder();
// What a run adds for the collector: the count of collectors in a row and
// of rows (which the circuit's dialog sets), and a leakage short of all air.
std::span<const TNFeld> LuftkollektorLaufgrenzen();

// The circuit dialog's edits: field, orientation, fan, control, ducts.
std::span<const TNFeld> Luftkreisfelder();
// What a run adds for the circuit: its own leakage short of all air.
std::span<const TNFeld> LuftkreisLaufgrenzen();
