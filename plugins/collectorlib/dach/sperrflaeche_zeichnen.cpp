// The drawing of a blocked area.
#include "plugins/collectorlib/dach/sperrflaeche.h"

void TSperrFlaecheObj::Zeichne(TZeichenflaeche&) {}
