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

// What the CSV does not say about its site.
struct TPvgisOrt {
  std::string Standort;
  double Breite = 0;       // north positive [°]
  double LaengeOst = 0;    // east positive [°]
  int32_t UtcVersatz = 0;  // offset of the local standard time from UTC [h] (1 for CET)
  std::string Landeszeichen;
  std::string Quelle;
};

// Writes the year as a binary weather file with the columns "T;G;WGS;F" in
// the site's standard time, with every header field the data give: site,
// position, time zone and time convention, the period the months were taken
// from, annual irradiation, mean temperature and mean wind. The altitude is
// not known and stays 0.
void SchreibePvgisWbv(const TPvgisTmy& jahr, const TPvgisOrt& ort, const std::string& ziel);
