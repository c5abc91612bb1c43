// kollektorkreisgrenzen.h: the numeric fields of the collector loops' and
// collector fields' blocks that their dialogs and a run check alike: the
// loop flow, from which the pipes are sized and by which the collectors'
// outlet temperatures are computed, the glycol share and, for the
// target-temperature loop, its switching differences and speed control.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/einheiten/nfeld.h"

struct TKollektorkreis06Parameter;

// The target-temperature loop: flow, glycol, switch-on and switch-off
// difference, the speed control's smallest and largest flow, the absolute
// and the relative target.
std::span<const TNFeld> Kollektorkreis06Felder();
// The fields its settings use, in table order: the speed control's fields
// only with a speed-controlled pump, and of the targets the one chosen.
std::vector<TNFeld> Kollektorkreis06FelderInGebrauch(const TKollektorkreis06Parameter& p);
// The field of that control name; raises std::logic_error for none.
const TNFeld& Kollektorkreis06Feld(std::string_view name);

// A collector field's loop: flow and glycol, in the block of the field with
// one heat exchanger; the field with two exchangers keeps them at the same
// places.
std::span<const TNFeld> KollektorfeldFelder();
const TNFeld& KollektorfeldFeld(std::string_view name);
// The field with several consumers: its glycol share, and the loop flow of
// each consumer present (`vorhanden[k]`).
std::vector<TNFeld> KollektorfeldSBFelder(std::span<const bool> vorhanden);
