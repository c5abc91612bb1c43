// planungshilfen.h: what the system types' planning hints share: a whole
// number held at its minimum (their documents open through oeffneDatei,
// plugins/basis/dokumentoeffner.h).
#pragma once

#include <cstdint>

// The value, or the minimum where the value is below it; then, with
// `melden`, the message "Minimum = " and the minimum.
int32_t pruefeGanzzahlMinimum(int32_t wert, int32_t minimum, bool melden);
