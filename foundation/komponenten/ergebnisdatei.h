// ergebnisdatei.h: the head of a variant's result file (".erg").
//
// A result file holds the structure block of the system (its components and
// the short names of their written records), three header lines (long names,
// short names, unit symbols, each starting with the columns of date and
// time) and then one row per output interval, all lines ending in CR LF.
#pragma once

#include <string>

#include "foundation/komponenten/abstraktkomp.h"

constexpr const char* ErgebnisZeilenende = "\r\n";

// The structure block and the three header lines, each ending in CR LF. The
// system's records must already carry their averaging unit codes
// (setzeMittelwertarten), so that the units line shows what the rows hold.
std::string ErgebnisdateiKopf(TAbstractKomp& system);
