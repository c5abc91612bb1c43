// monatskuerzel.h: the month abbreviations, January first, as msgids.
//
// Untranslated they are the field names of report rows and the console's
// progress line; translated they are column titles.
#pragma once

#include <array>

inline constexpr std::array<const char*, 12> Monatskuerzel = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                                              "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
