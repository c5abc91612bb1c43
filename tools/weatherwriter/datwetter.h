// datwetter.h: the weather-file writer's own reader of ".dat" text weather
// files, stricter than the program's reader (TWetterKomp2::LeseDatKopf).
//
// The layout, line by line:
//   1  the site name (Windows-1252)
//   2  "latitude,longitude,altitude,time zone,-30": the angles in
//      degrees.minutes (the digits after the decimal mark are minutes),
//      longitude positive to the east, the time zone a whole-hour offset from
//      UTC, the last field exactly "-30" (each value stands for the middle of
//      its hour); blanks, double quotes and TABs anywhere are ignored
//   3  not used
//   4  the titles, TAB-separated ("Ta", "Gh" or "H_Gh" or "<G_Gh>", "FF", ...)
//   5  and on: 8,760 lines of TAB-separated values, hour 1 first
// No line may be longer than 255 characters, and no line holds more than 15
// fields. A data line has as many fields as the title line.
//
// The reader leaves the site in the store in the binary format's convention
// (Laenge positive to the west, Zeitzone the negated offset from UTC), so
// that TWetterKomp2::SchreibeWbv writes it as it stands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/wetterdateien/wetterkomp2.h"

// A number with "." or "," as decimal mark. `fehler` becomes 0, or
// WetterFehlerhaft (20) with the result 0 when the text is empty or no number.
double LeseZahl(std::string_view text, int32_t& fehler);

// Reads the site from lines 1 and 2 (position, time zone, time correction,
// hours 1 to 8,760) and the 8,760 hour records of the columns asked for
// (";"-separated, at most 15, found among the titles ignoring case, first
// match) as 4-byte floats. On success the store holds the file; on failure
// it is left as it was. Codes (TWetterErgebnis):
//    0  read
//    1  the file cannot be opened or read, or ends before its last hour
//    2  a column asked for is not among the titles
//   20  a line longer than 255 characters; a latitude, longitude or time
//       zone that is missing, no number or off the globe; a value that is
//       empty, no number or beyond a float's range; a line with more than 15
//       fields or with not as many as the title line
//   25  a check field other than "-30", after the message "weather: IZMR <> -30"
int32_t LeseTextWetterdatei(TWetterKomp2& speicher, const std::string& datei, const std::string& spalten);
