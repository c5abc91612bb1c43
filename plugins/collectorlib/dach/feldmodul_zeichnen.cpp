// The drawing of a placed module.
#include "plugins/collectorlib/dach/feldmodul.h"

void TFeldItemObj::Zeichne(TZeichenflaeche&) {}
