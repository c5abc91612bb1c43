// stundenwerte.h: reading the measured series from the year table and
// converting them to hourly values in the base units.
//
// A measurement error is stored as MesswertFehlt (1.7e308); any value above
// MesswertVorhandenBis counts as an error.
#pragma once

#include <cstdint>
#include <vector>

#include "app/messdaten/jahrestabelle.h"
#include "app/messdaten/messdatenbeschreibung.h"
#include "foundation/anlagen/importsaetze.h"

// One series per chosen dataset.
using TMessreihen = std::vector<std::vector<double>>;

// Reads one series per dataset, as long as the table: a cell is read as a
// number with the user's decimal separator; an empty cell, a text, and a cell
// equal to the error code in use (letter case ignored) are errors. A cell
// that reads as a number beyond the range of values shows the error box
// "Fehler in Messreihe ..." and fails: that series is then empty. False also
// when `fortschritt` cancelled.
bool LiesMessreihen(const TJahrestabelle& tabelle, const TMessdatenbeschreibung& b, TMessreihen& reihen,
                    const TFortschritt& fortschritt = {});

// QuelException unless there is one series per chosen dataset of the
// description (at most MaxMessdatensaetze).
void PruefeReihenzahl(const TMessreihen& reihen, const TMessdatenbeschreibung& b);
// Mean of the valid values among the n values; MesswertFehlt when none is valid.
double MittelGueltigerWerte(const double* werte, int32_t n);

// One hourly value per hour of the series (60 / interval values each), in
// the base unit of each dataset's selected unit: summed units are added up,
// averaged ones averaged, errors handled as the description says; then times
// the correction factor plus the offset. Errors stay MesswertFehlt. Checks
// the series with PruefeReihenzahl first.
TMessreihen BerechneStundenwerte(const TMessreihen& reihen, const TMessdatenbeschreibung& b);

// In a leap year (of the start) removes the 24 hours of 29 February from
// every series, so that 8760 remain.
void EntferneSchalttag(TMessreihen& stunden, double messbeginn);
