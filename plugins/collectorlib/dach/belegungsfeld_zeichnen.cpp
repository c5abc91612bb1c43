// The drawing and mouse handling of a placement field.
#include "plugins/collectorlib/dach/belegungsfeld.h"

void TFeldObj::Zeichne(TZeichenflaeche&) {}
bool TFeldObj::MausBewegt(TUmschaltZustand, int32_t, int32_t) { return false; }
bool TFeldObj::Treffer(TPunkt) { return false; }
