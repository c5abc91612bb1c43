// The scheme picture of the type-A system with space heating through a heat
// exchanger.
#include "plugins/plantlib/satypa_wthzg.h"

void TSAtypA_WTHzg::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(460, 350);
  TStdSA::initpaint(ursprung, untenRechts, true);
}
