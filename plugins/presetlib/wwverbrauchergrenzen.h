// wwverbrauchergrenzen.h: the numeric fields of the hot-water draw that its
// dialog and a run check alike: the daily volume, the set and cold-water
// temperatures, and the circulation's pipe and temperature drop (the
// circulation's flow is its loss divided by that drop).
#pragma once

#include <span>
#include <string_view>

#include "foundation/einheiten/nfeld.h"

// All fields, in the order of the groups below.
std::span<const TNFeld> WWVerbraucherfelder();
// Daily volume and set temperature, which always count.
std::span<const TNFeld> WWVerbrauchsfelder();
// The cold-water temperatures, which count unless taken from the climate.
std::span<const TNFeld> WWKaltwasserfelder();
// Pipe length and loss, which count with a circulation loop.
std::span<const TNFeld> WWZirkulationsfelder();
// The temperature drop, which counts with a loop run by time or pulses.
std::span<const TNFeld> WWSpreizungsfelder();

// The field of that control name; raises std::logic_error for none.
const TNFeld& WWVerbraucherfeld(std::string_view name);
