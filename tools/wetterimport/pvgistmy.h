// pvgistmy.h: typical meteorological years of PVGIS (the photovoltaic
// geographical information system of the European Commission's Joint
// Research Centre) in their CSV form, and their conversion into the
// system's binary weather format.
//
// The CSV has a title line naming its columns (among them "T2m" [°C], "RH"
// [%], "G(h)" [W/m²] and "WS10m" [m/s]) and 8,760 hour lines stamped
// "yyyymmdd:hhmm" in universal time at the start of the hour, 1 January
// 00:00 first; each month may come from another year.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/wetterimport/wetterjahr.h"

struct TPvgisTmy {
  // Per hour of the file, in its order: air temperature [°C], global
  // irradiance on the horizontal [W/m²], wind speed [m/s], humidity [%].
  std::vector<std::array<double, 4>> Stunden;
  int32_t ErstesJahr = 0;  // the years the months were taken from
  int32_t LetztesJahr = 0;
};

// Reads the CSV. A file whose titles, number of lines, stamps or values are
// not as described raises std::runtime_error naming the line.
TPvgisTmy LiesPvgisTmy(const std::string& datei);

// Writes the year as a binary weather file (SchreibeWetterjahr) with the
// columns "T;G;WGS;F", its hours moved from UTC into the site's standard time
// by the whole hours of ort.UtcVersatz.
void SchreibePvgisWbv(const TPvgisTmy& jahr, const TWetterOrt& ort, const std::string& ziel);
