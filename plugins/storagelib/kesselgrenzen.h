// kesselgrenzen.h: the numeric fields of the boiler's block that its dialog
// and a run check alike: the nominal power, the spreads of each burner kind
// (the boiler's flows are its power divided by them), the return
// temperatures of the efficiency curve and the efficiencies (the fuel power
// is the heat divided by them).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "foundation/einheiten/nfeld.h"

struct TBrennerParameter;

std::span<const TNFeld> KesselFelder();
// The fields the boiler's settings use: the power unless it follows the
// demand, the spreads of its burner kind, the efficiencies on the heating
// value it computes on (lower with `bezugHeizwert`, else upper).
std::vector<TNFeld> KesselFelderInGebrauch(const TBrennerParameter& p, bool bezugHeizwert);
// The field of that control name; raises std::logic_error for none.
const TNFeld& KesselFeld(std::string_view name);
