// monatsverteilung.h: the two monthly distributions by which the energy-saving
// regulation module spreads annual solar figures over the months. Each holds
// twelve fractions, January first, that add up to 1. They are built when the
// library is loaded and never change.
#pragma once

#include "plugins/basis/monatswerte.h"

extern const MonatsWerte Monatsverteilung1;
extern const MonatsWerte Monatsverteilung2;
