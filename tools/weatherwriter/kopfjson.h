// kopfjson.h: the header of a binary weather file as one line of JSON, for
// callers outside the program.
#pragma once

#include <string>

// Reads the header of the file (opened for reading only) and writes it as
//   {"Name":…,"Country":…,"State":…,"Lat":…,"Lon":…,"Alt":…,"PCode":…,
//    "DSource":…,"TStart":…,"TEnd":…,"GStart":…,"GEnd":…,"Gm":…,"Tm":…}
// without white space. Texts are converted to UTF-8 and escaped, the site
// name loses its double quotes. "Lat" is north positive and "Lon" east
// positive, both rounded to hundredths (halves to even); "TStart"/"GStart"
// and "TEnd"/"GEnd" are the calendar years of the stored period, 0 when none
// is stored. Numbers have at most 15 significant digits, fixed notation from
// 0.00001 up to 15 digits before the point, else "1E-6", "1.5E20"; a value
// that is not finite is written as null.
// A file that cannot be read, is not a binary weather file by its stamp, or
// does not hold what its header claims raises QuelException.
std::string WbvKopfJson(const std::string& datei);
