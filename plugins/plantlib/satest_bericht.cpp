// The report part of the store test benches.
#include "plugins/plantlib/satestspeicher.h"

void TSATestSpeicher::SchreibeBericht(pugi::xml_node&) {}
