// The schemes of the heating-rod systems: the collector field or the solar
// circuit, the store and the consumer.
#include "plugins/plantlib/saelektro.h"

void TSAElektro::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TStdSA::initpaint(ursprung, untenRechts, flag);
}

void TSAElektroOW::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TStdSA::initpaint(ursprung, untenRechts, flag);
}
