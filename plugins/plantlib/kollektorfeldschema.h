// kollektorfeldschema.h: what the schemes of the systems with a collector
// field share: the field drawn with where its pipes end, and a pipe drawn
// along its course's centre line.
#pragma once

#include "foundation/komponenten/zeichnen.h"
#include "plugins/plantlib/pufferanlage.h"

class TAbstractKomp;

// The field drawn at `position`: where the pipes to what it feeds end
// (absolute centre points), at its heat exchanger's secondary side, or
// without one at the field's own pipes; none without a field.
TKollektoranschluss ZeichneKollektorfeldAn(TAbstractKomp* feld, TPunkt position);

// A solid pipe into `bild` (whose top left lies at `ursprung`) between the
// absolute points a and b on its course's centre line, horizontal or
// vertical; nothing without a picture.
void ZeichneSchemarohr(TBild* bild, TPunkt ursprung, TPunkt a, TPunkt b);
