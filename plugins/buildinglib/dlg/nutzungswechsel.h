// nutzungswechsel.h: a new building use taken into the building's block:
// the use's three profiles and its year use from the building profile
// folder.
#pragma once

struct Gebaeudeparameter;

// Reads the set-temperature, heat-source and ventilation profile of use
// `nutzung` (0 to 8) and its year-use file. A file that is missing, empty
// or unreadable is named in an error box and leaves what the block holds;
// the others are taken. The year calendar (the new one, or the kept one)
// goes into all three profiles. The block's use becomes `nutzung` when
// every file was read, else custom; returns whether every file was read.
bool UebernimmGebaeudenutzung(Gebaeudeparameter& p, int nutzung);
