// verwaltungsflags.h: taking a child of a system out of use through its
// administration record.
#pragma once

#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/kennung.h"

// Clears the first, third and fourth leading flag and the second trailing
// one (menus, the dialogs' steps, the lists); with `auchBezeichnung` also
// the fourth trailing one, the result file's component name.
inline void LoescheVerwaltungsflags(TAbstractKomp& komponente, bool auchBezeichnung) {
  TVerwaltungsrec rec{};
  komponente.getVerwaltungsrec(rec);
  rec.Flag[0] = rec.Flag[2] = rec.Flag[3] = 0;
  rec.Flag2[1] = 0;
  if (auchBezeichnung) rec.MitBezeichnung = 0;
  komponente.setVerwaltungsrec(rec);
}
