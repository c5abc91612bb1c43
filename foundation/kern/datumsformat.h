// datumsformat.h: date-time values written by the Delphi-style patterns of
// the number format (zahlenformat.h), for result-file rows, result readers
// and graph axes.
//
// A date-time value counts days since 30 December 1899; its fraction is the
// time of day. Pattern letters, upper or lower case alike:
//   d, dd      day of the month, without / with a leading zero
//   M, MM      month number, without / with a leading zero
//   MMM        short month name (KurzeMonatsnamen)
//   yy, yyyy   year in two / four digits (a run of three or more y gives four)
//   h, hh      hour, without / with a leading zero
//   n, nn      minute, without / with a leading zero
//   s, ss      second, without / with a leading zero
// As in Delphi, an M or MM that follows an hour (letters between them only
// counting) stands for the minute: "hh:mm" is hours and minutes. Longer runs
// of d, h, n and s count as their two-letter form, runs of four or more M as
// MMM. '/' writes the format's date separator, ':' its time separator; text
// in single or double quotes is written as it stands, without the quotes;
// any other character is written as it is.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/kern/zahlenformat.h"

// The value written by the pattern, with the separators of `format`. A value
// that is no date (not finite, before 1 January 0001 or from 1 January 10000
// on) gives an empty text. The time is rounded to the millisecond first, so
// 0.999999999 of a day is midnight of the next day, not 23:59:59.
std::string DatumZeitText(std::string_view muster, double datumZeit, const TZahlenformat& format);
// The same with the process-wide number format.
std::string DatumZeitText(std::string_view muster, double datumZeit);

// The short-date pattern without its year, for a day and month a person
// reads: the run of y goes with the separator that joins it to the rest,
// but for a '.', with which the German day and month end ("dd.MM.yyyy"
// gives "dd.MM.", "M/d/yyyy" "M/d", "yyyy-MM-dd" "MM-dd"). Quoted text is
// kept as it stands.
std::string TagMonatMuster(std::string_view kurzesDatumsformat);

// The twelve short month names (January first) that MMM writes. Until they
// are set they are the program's translated month abbreviations in the
// language current at the first call.
const std::array<std::string, 12>& KurzeMonatsnamen();
void SetzeKurzeMonatsnamen(const std::array<std::string, 12>& namen);
