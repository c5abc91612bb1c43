// wwverbrauchergrenzen.h: the numeric fields of the hot-water draw that its
// dialog and a run check alike: the daily volume, the set and cold-water
// temperatures, and the circulation's pipe and temperature drop (the
// circulation's flow is its loss divided by that drop).
#pragma once

#include <span>
#include <string_view>

#include "foundation/einheiten/nfeld.h"

std::span<const TNFeld> WWVerbraucherfelder();

// The field of that control name; raises std::logic_error for none.
const TNFeld& WWVerbraucherfeld(std::string_view name);
