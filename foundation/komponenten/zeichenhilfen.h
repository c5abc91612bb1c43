// zeichenhilfen.h: helpers on the drawing surface: a text shortened until
// it fits a width.
//
// Widths are measured with the surface's current font, so set it first.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/komponenten/zeichnen.h"

// The text less one character at a time, the first one (`vorn`) or the
// last one, until it is at most `breite` pixels wide; an empty text when
// nothing fits. Characters are whole UTF-8 sequences.
std::string kuerzeTextAufBreite(std::string text, const TZeichenflaeche& flaeche, int32_t breite, bool vorn);

// A text that fits the width comes back unchanged. Otherwise it is cut
// before its last character of `trenner` while it is wider than the width
// less that of "..."; when no cut makes it fit, or the cut leaves less than
// half the text's width, it loses characters from the end instead. The
// shortened text ends in "...".
std::string kuerzeTextMitPunkten(const std::string& text, const TZeichenflaeche& flaeche, int32_t breite,
                                 const std::string& trenner);
