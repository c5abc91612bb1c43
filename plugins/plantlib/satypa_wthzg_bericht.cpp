// The report part of the type-A system with space heating through a heat
// exchanger.
#include "plugins/plantlib/satypa_wthzg.h"

void TSAtypA_WTHzg::SchreibeBericht(pugi::xml_node&) {}
