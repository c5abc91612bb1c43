// horizonttext.h: the horizon's corner points as text: the clipboard's two
// TAB-separated columns (azimuth, elevation) and the horizon files ".hor"
// and ".shw" (azimuth and elevation separated by a blank, whole degrees).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plugins/solarbasis/horizontecken.h"

// At most this many points are taken from a text or file.
constexpr size_t MaxHorizontzeilen = 360;

// One line per point: the azimuth without decimals, a TAB, the elevation
// with 2 decimals, CR LF; in the user's number format.
std::string EckenText(const std::vector<TEckpunkt>& punkte);

// A horizon file's line as a clipboard line: split at its first blank, each
// part cut to its whole-number part ("12.7 5.9" gives "12\t5"); a line
// without a blank is the elevation at azimuth 0.
std::string HorizontdateiZeile(std::string_view zeile);

// The points of clipboard lines, sorted by azimuth (equal azimuths keep their
// order). Raises QuelException with the message to show for more than 360
// lines, a line that is not two TAB-separated columns, a column that is no
// number in the user's format (an empty one reads as 0), an azimuth that
// rounds outside −180 to 180 or an elevation outside −0.2 to 90. Azimuths are
// rounded to whole degrees.
std::vector<TEckpunkt> LiesEckenZeilen(const std::vector<std::string>& zeilen);

// The points of a horizon file, as LiesEckenZeilen; a file that cannot be
// read raises QuelException naming it.
std::vector<TEckpunkt> LiesHorizontdatei(const std::string& datei);
