// wwspeichergrenzen.h: the numeric fields of the hot-water store's block
// that its dialog and a run check alike: the fixed volume of a tank, the
// cylinder's height ratio and its insulation, which the tank's geometry and
// losses divide by.
#pragma once

#include <span>
#include <string_view>

#include "foundation/einheiten/nfeld.h"

// The fixed volume of one tank; it counts only while the volume is not
// specific.
std::span<const TNFeld> WWSpeicherVolumenfelder();
// Height / diameter, insulation thickness and conductivity.
std::span<const TNFeld> WWSpeicherZylinderfelder();

// The field of that control name among both; raises std::logic_error for none.
const TNFeld& WWSpeicherfeld(std::string_view name);
