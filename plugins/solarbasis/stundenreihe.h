// stundenreihe.h: a series of one value per hour of the simulation year.
#pragma once

#include <array>

#include "plugins/basis/wetterdaten.h"

// Hour h of the year (1 to 8760) at index h − 1.
using TStundenreihe = std::array<double, StundenImJahr>;
