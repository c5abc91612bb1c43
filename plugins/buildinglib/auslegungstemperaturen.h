// auslegungstemperaturen.h: the design outside temperatures a building
// component takes from the weather before a run.
#pragma once

#include "plugins/basis/wetterdaten.h"

// The weather's design temperature for heating, not below -30 °C and at
// least 5 K below the outside temperature of the least heating power
// heizgrenze [°C].
double Winterauslegungstemperatur(double normaussentemperatur, double heizgrenze);

// The fourth-highest of the days' largest hourly outside temperatures [°C].
double Sommerauslegungstemperatur(const TStundenwerte& stunden);

// The fourth-lowest of the days' lowest hourly outside temperatures [°C].
double Normauslegungstemperatur(const TStundenwerte& stunden);
