// enevkonsumentensatz.h: the presets that the energy-saving regulation
// module sends to a system's hot-water consumer (exchange id
// DatenIdKonsumentensatz of seturkompdata). Each setting applies only when
// its flag is 1. Only in memory.
#pragma once

#include <cstdint>

#include "foundation/kern/shortstring.h"

constexpr uint8_t DatenIdKonsumentensatz = 25;

struct EnEVKonsumentensatz {
  uint8_t SolltemperaturSetzen = 0;
  double Solltemperatur = 0;        // hot-water set temperature [°C]
  uint8_t KaltwasserSetzen = 0;
  double Kaltwassertemperatur = 0;  // [°C], for February and August alike
  uint8_t ZirkulationSetzen = 0;
  uint8_t Zirkulation = 0;          // circulation on
  uint8_t LastgangSetzen = 0;
  ShortString<255> Lastgangdatei;   // file name in the library's load-profile folder
};
