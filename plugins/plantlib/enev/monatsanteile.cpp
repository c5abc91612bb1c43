#include "plugins/plantlib/enev/monatsanteile.h"

// Built in this order at load and destroyed in the reverse order at unload.
const MonatsWerte MonatsanteileWW({0.027, 0.032, 0.069, 0.137, 0.123, 0.134, 0.142, 0.118, 0.107, 0.070, 0.033, 0.008});
const MonatsWerte MonatsanteileKombi({0.057, 0.055, 0.117, 0.134, 0.109, 0.081, 0.087, 0.073, 0.098, 0.097, 0.069,
                                      0.023});
