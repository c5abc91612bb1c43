// The report part of the heating-rod systems.
#include "plugins/plantlib/saelektro.h"

void TSAElektroBasis::SchreibeBericht(pugi::xml_node&) {}
