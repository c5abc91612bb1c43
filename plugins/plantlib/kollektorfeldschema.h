// kollektorfeldschema.h: what the schemes of the systems with a collector
// field share: the field drawn with where its pipes end.
#pragma once

#include "foundation/komponenten/zeichnen.h"
#include "plugins/plantlib/pufferanlage.h"

class TAbstractKomp;

// The field drawn at `position`: where the pipes to what it feeds end
// (absolute centre points), at its heat exchanger's secondary side, or
// without one at the field's own pipes at its picture's right edge; none
// without a field. `ende` takes the lower right corner the field answers.
TKollektoranschluss ZeichneKollektorfeldAn(TAbstractKomp* feld, TPunkt position, TPunkt* ende = nullptr);
