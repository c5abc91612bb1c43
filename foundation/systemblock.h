// systemblock.h: the size of a system's data block and the corrections that
// loading applies to it by offset.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t SystemblockGroesse = 8944;

// Byte set to 1 when a block of format version 1012 or older is loaded.
constexpr size_t SystemblockFlag1012 = 7630;
// The two fuel records of the block, and in each the double that an older
// file left 0 and the double it takes its value from.
constexpr size_t SystemblockBrennstoff[2] = {2896, 5263};
constexpr size_t BrennstoffWertNeu = 781;
constexpr size_t BrennstoffWertAlt = 773;
