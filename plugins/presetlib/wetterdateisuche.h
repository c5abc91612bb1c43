// wetterdateisuche.h: where a weather file named without its folder lies.
#pragma once

#include <string>

// Looks for the file name part of `datei`, letter case ignored: first in the
// folder "meteo" of the program folder, then in every sub-folder of the
// weather-data folder (Pfade().Wetterpfad) and of its sub-folder
// "_userfiles", among the ".wbv" files only. Files lying directly in the
// weather-data folder are not searched. Sub-folders are taken in the order
// of their names. On success `datei` becomes the full path and the result is
// true; otherwise `datei` stays.
bool SucheWetterdatei(std::string& datei);
