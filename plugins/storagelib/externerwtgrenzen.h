// externerwtgrenzen.h: the numeric fields of the external heat exchanger's
// block that its dialog and a run check alike: the fixed kA, and the mean
// logarithmic temperature difference that a specific kA is the maximum
// power divided by.
#pragma once

#include <span>
#include <string_view>

#include "foundation/einheiten/nfeld.h"

struct TexternerWTdata;

std::span<const TNFeld> ExternerWTFelder();
// The field the exchanger's kind uses: dT log for a specific kA, else the
// fixed kA.
const TNFeld& ExternerWTFeldInGebrauch(const TexternerWTdata& p);
// The field of that control name; raises std::logic_error for none.
const TNFeld& ExternerWTFeld(std::string_view name);
