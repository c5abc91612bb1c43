// schwimmbadgrenzen.h: the numeric fields of the pool's block that its
// dialog and a run check alike, and which of them the pool's settings use.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/einheiten/nfeld.h"

struct SchwimmbadParameter;

// The fields the pool's settings use: the operation and the basin always,
// the fresh-water and ground temperatures unless they follow the weather,
// the width of a rectangle and the area of any other shape, the cover's
// share when there is a cover, the hall climate of an indoor pool and the
// temperature up to which solar heat counts when it counts up to one.
std::vector<TNFeld> SchwimmbadfelderInGebrauch(const SchwimmbadParameter& p);

// The field of that control name; raises std::logic_error for none.
const TNFeld& Schwimmbadfeld(std::string_view name);
