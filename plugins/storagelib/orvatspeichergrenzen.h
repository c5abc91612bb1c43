// orvatspeichergrenzen.h: the numeric fields of the catalogue store's
// block that its dialog and a run check alike: the tanks' volume and
// count, the sizing factors, the cylinder and its insulation.
#pragma once

#include <span>
#include <vector>

#include "foundation/einheiten/nfeld.h"

struct OrvatParameter;

// All of them, in the dialog's order.
std::span<const TNFeld> OrvatBlockfelder();
// The ones the sizing uses: the fixed volume, or the factors of the sizing
// flags; the count, cylinder and insulation always.
std::vector<TNFeld> OrvatBlockfelderInGebrauch(const OrvatParameter& p);
