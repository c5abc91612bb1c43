// The thermosiphon system's scheme picture and its notice while it runs.
#include "plugins/plantlib/satypsiphon.h"

void TSATypSiphon::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TStdSA::initpaint(ursprung, untenRechts, flag);
}

void TSATypSiphon::paintsimul(TZeichenflaeche*) {}
