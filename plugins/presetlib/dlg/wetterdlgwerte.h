// wetterdlgwerte.h: what the weather dialog checks and derives, without
// windows: a typed monthly wind speed, the project's site name, a data-set
// name as a site, whether a design temperature can be stored in a file, and
// the site's latitude and longitude as texts.
#pragma once

#include <string>

constexpr double WindMaximum = 50.0;  // [m/s]

// A typed wind speed: a number in the user's format from 0 to 50 m/s. Empty
// and `wert` set when accepted, else the message to show.
std::string PruefeWindgeschwindigkeit(const std::string& text, double& wert);
// The site name of the project: key "e018" of the project folder's
// "projectdata.prj"; empty without the file or the key.
std::string ProjektStandort(const std::string& projektordner);
// A weather data set's name as a site name: without blanks at its ends and
// without one enclosing pair of double quotes.
std::string StandortAusDatensatz(const std::string& name);
// Only the system's binary weather files take a design outside temperature.
bool AuslegungstemperaturSpeicherbar(const std::string& datei);
// A latitude [rad] in degrees with one decimal and the degree sign, with its
// sign ("48.1 °", south below 0).
std::string Breitengradtext(double breite);
// A longitude [rad] in degrees with one decimal, the degree sign and its
// side, without a sign ("8.0 ° Ost"). The weather files count longitude
// positive towards the west, as the time correction needs it; a longitude
// that rounds to 0.0 names no side.
std::string Laengengradtext(double laenge);
