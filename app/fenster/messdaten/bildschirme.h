// bildschirme.h: the measured-data wizard and its dialogs as the screens of
// the program show them, for the rendering of every window into pictures.
// The wizard is handed on as a plain dialog, so that the screens tool needs
// none of the measured-data headers.
#pragma once

#include <memory>
#include <string>

class QDialog;
class QWidget;

// The wizard's pages, and the edit page from which search and replace open.
inline constexpr int MessdatenassistentSeiten = 6;
inline constexpr int MessdatenassistentBearbeitungsseite = 4;

// Writes a measured file of a year from hourly outdoor temperatures [°C] and
// global irradiances [W/m²] (8760 each): two header lines, then every hour
// as four 15-minute lines "date time;temperature;irradiance", separated by
// ";" with decimal commas.
void SchreibeViertelstundendatei(const std::string& datei, const double* temperatur, const double* global);

// The wizard on the catalogue with outdoor temperature and irradiance chosen
// from such a file, walked to the page (0..5).
std::unique_ptr<QDialog> BildschirmMessdatenassistent(const std::string& katalog, const std::string& messdatei,
                                                      int seite);
// The wizard's search and replace dialogs.
QWidget& BildschirmSuchdialog(QDialog& assistent);
QWidget& BildschirmErsetzdialog(QDialog& assistent);
// The graph window that "&Grafik" of the wizard on its last page opens.
QWidget& BildschirmMessdatengrafik(QDialog& assistent);
