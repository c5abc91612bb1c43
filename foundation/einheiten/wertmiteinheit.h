// wertmiteinheit.h: a value given in base units, written in the user's
// display unit of a quantity, for reports, messages and result headers.
//
// Each call loads the user's units table ("einheiten.txt" in the units
// folder of the paths record) for itself; a table that cannot be read raises
// QuelException. The value moves within the family of the chosen unit to
// stay readable, as the numeric edits show it.
#pragma once

#include <string>
#include <string_view>

// The value text, a blank and the translated unit name. With `dezimalen` -1
// the value text is the table's own; otherwise it is written again with
// thousands separators, at most 10 significant digits and exactly that many
// decimals.
std::string WertMitEinheit(std::string_view groesse, int dezimalen, double wert);

// The side of the prime meridian of a longitude in degrees in the weather
// files' convention (west positive): the translated "Ost" or "West", empty
// within 0.05 degrees of it.
std::string Laengenseite(double grad);
// Such a longitude as its amount in the display unit of "Gr" followed by
// its side, so that 8 degrees east reads "8 ° Ost", not "-8 °".
std::string LaengengradMitSeite(double grad);

// The value text (as in WertMitEinheit) and the untranslated unit name.
void WertUndEinheit(std::string_view groesse, std::string& wertText, std::string& einheit, int dezimalen, double wert);

// The value text in the quantity's chosen display unit, not moved within
// its family (a column of values under one unit).
std::string WertInAnzeigeeinheit(std::string_view groesse, double wert);

// The untranslated name of the unit in which the quantity shows; empty for
// an empty quantity name.
std::string EinheitVonGroesse(std::string_view groesse);

// The display unit of a result file's unit symbol: the symbols of unit codes
// 0 to 18 (letter case ignored) give the display unit of their quantity, or
// the quantity itself for "Pseudo" and "PrCent"; any other symbol stays as
// it is.
std::string ErgEinheitText(std::string_view symbol);
