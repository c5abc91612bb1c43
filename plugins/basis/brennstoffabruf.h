// brennstoffabruf.h: fetching a fuel of the fuels database by the index that
// files of older formats stored in place of its key.
#pragma once

#include <cstdint>

#include "foundation/anlagen/brennstoffrecord.h"

// Fills the record (with its selection word and byte) with the fuel of the
// old fuel index; true when it did. A fuels database that cannot be opened
// leaves the record as it is and says so in the debug log.
bool HoleBrennstoffNachIndex(int32_t index, TBrennstoffRecord& satz);
