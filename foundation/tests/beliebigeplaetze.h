// beliebigeplaetze.h: place rules for test components that are hung together
// freely: each of the places takes any component.
#pragma once

#include <array>

#include "foundation/komponenten/platzregel.h"

inline constexpr std::array<TPlatzregel, 16> BeliebigePlaetze = [] {
  std::array<TPlatzregel, 16> regeln{};
  for (TPlatzregel& r : regeln) r = {nullptr, "", ""};
  return regeln;
}();
