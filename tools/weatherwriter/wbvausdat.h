// wbvausdat.h: turning a ".dat" text weather file into a binary weather
// file beside it, with the descriptive header fields the caller gives.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/wetterdateien/wbvkopf.h"

// The binary file's name: the text file's with its extension replaced by
// ".wbv" ("klima.dat" and "klima" give "klima.wbv", "KLIMA.DAT" gives
// "KLIMA.wbv").
std::string WbvDateiname(const std::string& datei);

// Reads the columns "T;G;WGS" of the text file (datwetter.h) and writes them
// as the binary file WbvDateiname(datei), its site, position, time zone and
// time correction from the text file, its postal code, state, country, data
// source, period (Beginn, Ende) and means (Einstrahlung, Mitteltemperatur)
// from `angaben`. The file appears once, complete; until then an older file
// of that name stays as it was.
// Returns the reader's code (0 when written); 20 also when the binary file
// would replace the text file. A file that cannot be written raises
// std::runtime_error or QuelException, and nothing is left behind.
int32_t SchreibeWbvAusDat(const std::string& datei, const TWbvKopf& angaben);
