// Stand-ins for the building's parts that are not yet on this branch, so
// that the component links. Whoever merges a part in removes its stand-in
// here, and the file with the last one.
#include "plugins/buildinglib/gebaeude.h"

void TBuilding::rechne(const TSimZeit& zeit, void* schritt) { TStdKomp::rechne(zeit, schritt); }
