// arbeitsordner.h: the working folders that the main window takes over when
// it is created, for a run that has no main window.
#pragma once

class TINIList;

// Reads the list from section "Files" of the program INI and sets the
// weather folder of the paths record (the stored weather folder when it
// exists, else the program's "Database/wetter/"), and the projects, profiles
// and component folders from the list. The climate-data check of the
// windowed program is left out: a run without windows asks nothing.
void SetzeArbeitsordner(TINIList& liste);
