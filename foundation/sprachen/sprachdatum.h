// sprachdatum.h: the short date format that goes with the language of the
// user interface, for dates the program writes in that language's manner
// (the dates of result graphs).
#pragma once

#include <string_view>

#include "foundation/kern/zahlenformat.h"

// The user's number format with the short date format of the interface
// language (letter case ignored): "deu" dd.MM.yyyy; "eng", "fra", "ita" and
// "esp" dd/MM/yyyy; "en_us" M/d/yyyy, each with its date separator. Any
// other language, and none, keeps the user's own format.
TZahlenformat DatumsformatDerSprache(std::string_view sprache);
