// wwspeichergrenzen.h: the numeric fields of the hot-water store's block
// that its dialog and a run check alike: the fixed volume of a tank, the
// cylinder's height ratio and its insulation, which the tank's geometry and
// losses divide by.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "foundation/einheiten/nfeld.h"

struct TWWSpeicherParameter;

// The fixed volume of one tank; it counts only while the volume is not
// specific.
std::span<const TNFeld> WWSpeicherVolumenfelder();
// Height / diameter, insulation thickness and conductivity.
std::span<const TNFeld> WWSpeicherZylinderfelder();

// What a run adds, for the settings as they stand: every connection's and
// sensor's height within the tank, losses not below 0, the control's
// temperatures and differences finite numbers (the collector's cut-off
// temperature and the set temperature beyond their usual range warned
// about), the lower exchanger's nominal flow not below 0.
std::vector<TNFeld> WWSpeicherLaufgrenzen(const TWWSpeicherParameter& p);

// The field of that control name among both; raises std::logic_error for none.
const TNFeld& WWSpeicherfeld(std::string_view name);
