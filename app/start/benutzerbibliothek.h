// benutzerbibliothek.h: the user's component library and profiles, and the
// copies of the example projects in the user's projects folder.
//
// The program folder is read-only and a library is something the user adds
// to, so the component and profile folders that the start-up takes when the
// program INI names none are the user's "Components/" and "Profiles/" below
// Benutzerpfad. The program ships a small library in its folder's
// "Database/Components/" and "Database/Profiles/"; at every start each
// shipped file missing in the user's folders is copied there, and a file of
// the user's of the same name is never replaced.
#pragma once

#include <string>

struct TPfade;
struct TUnterOrdner;

std::string BenutzerKomponentenordner(const TPfade& pfade);
std::string BenutzerProfilordner(const TPfade& pfade);

// Makes the user's two folders and every sub-folder the main window checks
// (profiles: shade and consumption; components: the nine component kinds
// and the fresh-water stations), then copies the shipped files that are
// missing. A folder that cannot be made is shown; a file that cannot be
// copied is named in the debug log and the others are copied all the same.
void RichteBenutzerbibliothekEin(const TPfade& pfade, const TUnterOrdner& unterOrdner);

// The example projects of the program folder's "Examples/" are set up as
// copies in the user's projects folder (Projektpfad), so that the open
// dialog offers them and the user works on a copy of the user's own. Each
// example is set up once: one whose folder name the projects folder holds
// already is left as it is, and every example set up or found there is
// remembered in the program INI ([Beispielprojekte]), so that an example
// the user deleted or renamed does not come back. A folder that cannot be
// made is shown; a file that cannot be copied is named in the debug log.
void RichteBeispielprojekteEin(const TPfade& pfade);
