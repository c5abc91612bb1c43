// platzierung.h: placing a dataset of the measured file in the year table.
#pragma once

#include <cstdint>

#include "app/messdaten/jahrestabelle.h"
#include "app/messdaten/messdatei.h"
#include "app/messdaten/messdatenbeschreibung.h"

// Fills the dataset's column of the table from the file's data lines (the
// lines after the header lines), one row per line from 00:00 of the start's
// day; the time of day of the start does not count, and lines past
// 31 December are not used. The text of a row is the line's field of the
// dataset's column (separator mode) or its range of characters (fixed
// width), trimmed; the file's decimal separator becomes the user's, except in
// a text equal to the error code. Every other row is emptied. The table must
// be of the start's year and interval. False when `fortschritt` cancelled;
// the column is then incomplete.
bool PlatziereDatensatz(TJahrestabelle& tabelle, int32_t datensatz, const TMessdatei& messdatei,
                        const TMessdatenbeschreibung& b, const TFortschritt& fortschritt = {});

// The first row of the start's day.
int32_t ErsteZeile(const TMessdatenbeschreibung& b);
