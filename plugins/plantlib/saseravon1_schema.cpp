// The scheme of the manufacturer's buffer-store system.
#include "plugins/plantlib/saseravon1.h"

void TSASeravon1::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TStdSA::initpaint(ursprung, untenRechts, flag);
}
