// enevanlagenkopie.h: how the energy-saving regulation check reads a
// system without touching it: everything it needs of the system comes from
// an independent copy, so that neither the snapshot nor the simulation
// changes the project's system, its results or its error list.
#pragma once

#include "foundation/komponenten/abstraktkomp.h"
#include "plugins/basis/enevanbindung.h"
#include "plugins/plantlib/enev/enevsolaranlage.h"

// The snapshot of the system: its collector record (exchange id 17), its
// annual summary as a copy prepared and set up for a run gives it, the heating flag of its data
// block, the combi store of its feature string with the volume that set-up
// gave that store (exchange id 18), the heating demand of each month the
// preparation computed (exchange id 20) and its parameter-set name. The system itself is asked
// nothing that changes it; the snapshot refers to it for later copies.
EnEVSolaranlage ErfasseEnEVSolaranlage(TAbstractKomp& anlage);
