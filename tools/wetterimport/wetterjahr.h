// wetterjahr.h: a converted weather year in the site's standard time and
// its binary weather file, as the converters of the weather import write it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a year says about its site beyond its hours.
struct TWetterOrt {
  std::string Standort;
  double Breite = 0;      // north positive [°]
  double LaengeOst = 0;   // east positive [°]
  double UtcVersatz = 0;  // offset of the local standard time from UTC [h] (1 for CET, -7 for MST)
  double Hoehe = 0;       // altitude [m]; 0 unknown
  std::string Landeszeichen;
  std::string Quelle;
};

// 8,760 hours of local standard time, hour 1 being 1 January 00:00 to 01:00,
// one value per column each.
struct TWetterjahr {
  // The column names separated by ";", beginning with "T;G;WGS" (air
  // temperature [°C], global irradiance on the horizontal [W/m²], wind speed
  // [m/s]), as the weather component reads them.
  std::string Spalten;
  std::vector<float> Werte;  // hour by hour, the columns in the order of Spalten
  int32_t Zeitbezug = 0;     // 0: a value stands for the middle of its hour, 1: for its start
  int32_t ErstesJahr = 0;    // the years the months were taken from
  int32_t LetztesJahr = 0;
};

// Writes the year as a binary weather file with every header field the data
// give: site, position, altitude, time zone and time convention, the period
// the months were taken from, annual irradiation, mean temperature and mean
// wind. Raises std::invalid_argument for columns that do not begin with
// "T;G;WGS" or values that do not fill 8,760 hours, std::runtime_error for a
// file that cannot be written.
void SchreibeWetterjahr(const TWetterjahr& jahr, const TWetterOrt& ort, const std::string& ziel);
