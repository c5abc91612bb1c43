// kopierteergebnisse.h: the result records of a system's tree as copies.
#pragma once

#include <vector>

#include "foundation/komponenten/ergrec.h"

class TAbstractKomp;

// The records the system copies into a component buffer (only those it
// writes to result files, in its order), read back one by one; balances and
// reports alter the copies freely.
std::vector<Ergrec> KopierteErgebnisse(TAbstractKomp& anlage);
