// The type-A system with space heating through a heat exchanger towards the
// user: its scheme code in the load dialog and the quick design of the
// design assistant.
#include "plugins/plantlib/satypa_wthzg.h"

bool TSAtypA_WTHzg::getladeinfoZeile(Ladeinfo& info) { return TStdSA::getladeinfoZeile(info); }

void TSAtypA_WTHzg::TSSchnellauslegung(int32_t, void*) {}
