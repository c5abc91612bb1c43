// klassentabelle.h: the class table of the large-system plug-in: 32 rows of
// class group and registered name, rows 1 to 6 its systems, the rest empty.
//
// A system writes its row number as the class-table index of its identity
// and the row's group and registered name as its class group and name, so
// that a stored system is created again by its registered name.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/komponenten/pluginschnittstelle.h"

inline constexpr int32_t GrossanlagenZeilen = 32;
extern const std::array<TKlassenEintrag, GrossanlagenZeilen> GrossanlagenKlassen;

// The rows of the systems, numbered from 1.
enum TGrossanlagenzeile : int32_t {
  ZeileOrvatA2 = 1,
  ZeileOrvatB = 2,
  ZeileOrvatA11 = 3,
  ZeileOrvatA3 = 4,
  ZeileGAC1 = 5,
  ZeileGAC2 = 6,
};

// The row with that number.
inline const TKlassenEintrag& Grossanlagenzeile(TGrossanlagenzeile zeile) {
  return GrossanlagenKlassen[static_cast<size_t>(zeile - 1)];
}
