// epw.h: weather years in the EnergyPlus weather format (EPW), such as the
// TMY3 years of the United States' National Solar Radiation Database.
//
// An EPW is a text of comma-separated fields: eight header lines, the first
// "LOCATION,city,region,country,source,station,latitude,longitude,time
// zone,elevation" (degrees north and east, hours from UTC, metres), the last
// "DATA PERIODS" with one period of one record per hour; then one line per
// hour of local standard time, 1 January hour 1 first: year, month, day, hour
// (1 to 24, hour 1 being 00:00 to 01:00), minute, data source flags, dry-bulb
// temperature [°C], dew point, relative humidity [%], pressure,
// extraterrestrial horizontal and normal irradiation, horizontal infrared,
// global horizontal, direct normal and diffuse horizontal irradiation [Wh/m²
// over the hour ending at the stamp], four illuminance fields, wind direction
// and wind speed [m/s], and more fields the conversion does not read. Each
// month may come from another year.
#pragma once

#include <string>

#include "tools/wetterimport/wetterjahr.h"

struct TEpwJahr {
  TWetterOrt Ort;  // Standort "city, region", Landeszeichen the country, Quelle source and station
  // Columns "T;G;WGS;F;GDiff": air temperature, global irradiance, wind
  // speed, relative humidity and diffuse irradiance on the horizontal as
  // hour means, each standing for the middle of its hour.
  TWetterjahr Jahr;
};

// Reads the EPW. A file whose header, number of lines, stamps, fields or
// values are not as described, or that marks a value as missing, raises
// std::runtime_error naming the line.
TEpwJahr LiesEpw(const std::string& datei);
