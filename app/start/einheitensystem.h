// einheitensystem.h: which shipped unit table the user's table starts from,
// and when the start-up installs it.
//
// Three tables ship in the program's "bin/units/": unit system 0 the
// program's own ("QuelDefaultEinheiten.txt", which the user edits in the
// units dialog), 1 SI ("einheitenSi.txt"), 2 US ("einheitenUS.txt"). The
// user's table is "einheiten.txt" in Benutzerpfad + "units/". The program
// INI keeps the unit system in [Einheiten] WertArt and the system whose
// table the start-up installed last in [Einheiten] WertArtInstalliert. The
// table is copied only when it is missing or the unit system changed since,
// so that what the user edited survives the next start.
#pragma once

#include <cstdint>

// The unit system to start with: the stored one when the user's table is
// present (the program INI has a section [Einheiten] and the table exists),
// else 2 when the installation's "quelLocalization.ini" says "North
// America", else 0.
int32_t WaehleEinheitensystem();

// Sets Einheitenquelle and Einheitenpfad of the paths record, makes the
// units folder when missing, installs the table of system n as described
// above and stores n as WertArt. A failed copy is shown; the default table
// (n = 0) then stores nothing. Any other n changes nothing and says so in
// the debug log.
void SetzeEinheitensystem(int32_t n);
