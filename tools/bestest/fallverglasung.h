// fallverglasung.h: the double glazing of the building cases, angle by
// angle, as fallverglasung.py beside this file computes it from the panes
// the Standard's 2020 edition gives (two of 3.048 mm clear glass, 12 mm of
// air): its solar heat gain coefficient is 0.7621 at normal incidence (the
// case documents' g of 84.68 % times the window law's 0.9), of which 0.6995
// passes the panes directly.
#pragma once

#include "plugins/buildinglib/einstrahlungsliste.h"

// The heat gain, as a share of that at normal incidence.
extern const TWinkelabhaengigkeit FallverglasungWaerme;
// What passes the panes directly, as a share of the heat gain at normal
// incidence.
extern const TWinkelabhaengigkeit FallverglasungDirekt;
