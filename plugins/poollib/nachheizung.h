// nachheizung.h: the design of a pool's auxiliary heating, which the pool
// systems with a heater share.
#pragma once

// The power [W] that heats `masse` kg of pool water from `tStart` to `tZiel`
// [°C] within 12 hours; the systems size their heater and its flow from it.
double auslegungsleistungNachheizung(double tStart, double tZiel, double masse);
