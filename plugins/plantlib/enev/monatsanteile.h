// monatsanteile.h: the two monthly distributions by which the energy-saving
// regulation check spreads an annual solar yield over the months: one for
// hot-water systems, one for systems with heating support. Each holds twelve
// fractions, January first, that add up to 1. They are built when the
// library is loaded and never change.
#pragma once

#include "plugins/basis/monatswerte.h"

extern const MonatsWerte MonatsanteileWW;
extern const MonatsWerte MonatsanteileKombi;
