// programmvariablen.h: small helpers shared by the program's windows and its
// result files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The texts joined with TAB between them, none at the end (header and data
// lines of result files).
std::string VerbindeMitTab(const std::vector<std::string>& texte);

// Colours of the temperature scale, one per whole degree from -20 to 100 °C,
// each red + 256 * green + 65536 * blue.
using TTemperaturfarben = std::array<uint32_t, 121>;
extern TTemperaturfarben Temperaturfarbtabelle;
// Fills the table by linear interpolation between fixed anchor colours.
void InitTemperaturFarben();
