// einheitensystem.h: which shipped unit table the user's table starts from,
// when the start-up installs it, and the change of unit system in the
// options dialog.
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

// "Quelvo Standard laden" of the options dialog: the shipped default table
// over the user's table, which counts as installed by the user-defined
// system from now on. False, and the table unchanged, when the shipped table
// is missing or cannot be copied.
bool LadeStandardEinheiten();

// The unit system chosen in the options dialog, after its settings were
// stored. SI or US replace the user's table through SetzeEinheitensystem; a
// table that the user-defined system had installed is first kept beside it
// as "einheiten_nutzer.txt", and choosing the user-defined system again puts
// that table back instead of installing the default one. Other n as
// SetzeEinheitensystem.
void AktiviereEinheitensystem(int32_t n);
