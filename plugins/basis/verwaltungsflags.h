// verwaltungsflags.h: showing a child of a system, or taking it out of use,
// through its administration record.
#pragma once

#include <cstdint>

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

// Sets the four leading flags and the second and fourth trailing one (the
// menus, the dialogs' steps, the lists and the result file's component
// name) to `wert`: 1 shows the component everywhere, 0 takes it out.
inline void SetzeAnzeigeflags(TAbstractKomp& komponente, uint8_t wert) {
  TVerwaltungsrec rec{};
  komponente.getVerwaltungsrec(rec);
  for (uint8_t& flag : rec.Flag) flag = wert;
  rec.Flag2[1] = wert;
  rec.MitBezeichnung = wert;
  komponente.setVerwaltungsrec(rec);
}

// Sets the first and third leading flag (the menus and the dialogs' steps)
// to `wert`.
inline void SetzeMenueflags(TAbstractKomp& komponente, uint8_t wert) {
  TVerwaltungsrec rec{};
  komponente.getVerwaltungsrec(rec);
  rec.Flag[0] = rec.Flag[2] = wert;
  komponente.setVerwaltungsrec(rec);
}
