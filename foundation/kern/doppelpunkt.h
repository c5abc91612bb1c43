// doppelpunkt.h: labels with and without their closing colon.
//
// The colon is a text of the catalogue, so a language may put a blank before
// it (" :").
#pragma once

#include <string>
#include <string_view>

// True when the text contains ':' and, trailing blanks aside, ends with it.
bool EndetMitDoppelpunkt(std::string_view text);
// The text followed by the translated ":", unless it is empty or already ends
// with a colon.
std::string MitDoppelpunkt(std::string_view text);
// The same; all texts are UTF-8 here, so the narrow form is the same function.
inline std::string MitDoppelpunktAnsi(std::string_view text) { return MitDoppelpunkt(text); }
// The part before the first ':' of a text that ends with a colon; any other
// text as it is.
std::string OhneDoppelpunkt(std::string_view text);
