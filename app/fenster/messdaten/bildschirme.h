// bildschirme.h: the measured-data wizard and its dialogs as the screens of
// the program show them, for the rendering of every window into pictures.
#pragma once

#include <memory>
#include <string>

class TDlgExtDaten;

// Writes a measured file of a year from hourly outdoor temperatures [°C] and
// global irradiances [W/m²] (8760 each): two header lines, then every hour
// as four 15-minute lines "date time;temperature;irradiance", separated by
// ";" with decimal commas.
void SchreibeViertelstundendatei(const std::string& datei, const double* temperatur, const double* global);

// The wizard on the catalogue with outdoor temperature and irradiance chosen
// from such a file, walked to the page (0..5).
std::unique_ptr<TDlgExtDaten> BildschirmMessdatenassistent(const std::string& katalog, const std::string& messdatei,
                                                           int seite);
