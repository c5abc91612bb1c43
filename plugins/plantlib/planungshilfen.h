// planungshilfen.h: what the system types' planning hints share: a whole
// number held at its minimum, and a document opened through the desktop.
#pragma once

#include <cstdint>
#include <string>

// The value, or the minimum where the value is below it; then, with
// `melden`, the message "Minimum = " and the minimum.
int32_t pruefeGanzzahlMinimum(int32_t wert, int32_t minimum, bool melden);

// Asks the desktop once to open the file and answers whether it did; a file
// that does not exist is not asked for and answers false.
bool oeffneDatei(const std::string& datei);
