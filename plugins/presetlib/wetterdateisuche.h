// wetterdateisuche.h: where a weather file named without its folder lies.
#pragma once

#include <string>

// Looks for the file name part of `datei`, letter case ignored, in a fixed
// order: in the folder of the open project (Pfade().Projektordner, when one
// is set), then in the folder "meteo" of the program folder, then in every
// sub-folder of the weather-data folder (Pfade().Wetterpfad) and of its
// sub-folder "_userfiles", among the ".wbv" files only. Files lying directly
// in the weather-data folder are not searched, nor is the working folder of
// the process, so that where a run was started never changes its weather.
// Sub-folders are taken in the order of their names. On success `datei`
// becomes the full path and the result is true; otherwise `datei` stays.
bool SucheWetterdatei(std::string& datei);
