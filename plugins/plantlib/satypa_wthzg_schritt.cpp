// The steps of the type-A system with space heating through a heat
// exchanger: the minute step of the year loop and the hour of the hourly
// run.
#include "plugins/plantlib/satypa_wthzg.h"

void TSAtypA_WTHzg::rechne(const TSimZeit&, void*) {}

void TSAtypA_WTHzg::minutenschritt(const TSimZeit&) {}

void TSAtypA_WTHzg::setzeErgebnisse(const THeizungswaermen&, double) {}

void TSAtypA_WTHzg::meldeSchrittzeiten(const TSimZeit&, bool) {}

void TSAtypA_WTHzg::kurzrechne(const TSimZeit&, void*) {}
