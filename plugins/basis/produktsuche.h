// produktsuche.h: the search of the product selection dialog, without Qt.
//
// A search text becomes a pattern: a comparison ("= ", "> ", ">= ", "< ",
// "<= " followed by a number) stays as typed, any other text matches cells
// that hold its words in that order ("flat 2" gives "*flat*2*").
#pragma once

#include <string>

// The pattern of a search text; "^" is dropped, an empty text gives "".
std::string NormalisiereSuchtext(const std::string& text);

// Whether the cell's text passes the pattern: "*" stands for any text,
// letter case is ignored; a comparison reads the cell as a number with the
// user's decimal separator and fails for a cell that is no number. An empty
// pattern passes every cell.
bool PasstZuSuchmuster(const std::string& muster, const std::string& zelle);
