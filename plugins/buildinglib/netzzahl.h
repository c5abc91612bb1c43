// netzzahl.h: numbers in the network listing.
#pragma once

#include <string>

// The shortest text that reads back as exactly `wert`, with a decimal point
// whatever the user's number format.
std::string NetzZahl(double wert);
