// kollektorgrenzen.h: the numeric fields of a collector's parameter head,
// with the rules its dialog enforces and a run checks before its first
// step (an area that the gross heat is divided by must not be 0).
#pragma once

#include <span>
#include <string_view>

#include "foundation/einheiten/nfeld.h"

// Gross and reference area, heat capacity, the loss coefficients and the
// optical factors of TKollektorparameter.
std::span<const TNFeld> KollektorKopffelder();

// The field of that control name; raises std::logic_error for none.
const TNFeld& KollektorKopffeld(std::string_view name);
