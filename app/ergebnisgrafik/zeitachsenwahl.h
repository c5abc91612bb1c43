// zeitachsenwahl.h: the rules of the time-axis scaling dialogs, without a
// window: which views and bar units a result file offers, the limits of the
// dialogs' numbers, and what choosing a view does to the time window.
//
// Times are minutes; the unit factors of a time-window block are the minutes
// per "Minuten", "Stunden", "Tage", "Wochen", "Monat", "Jahr" (indices 0..5),
// and a calendar view of kind k (1 day, 2 week, 3 month, 4 year) counts its
// window in unit k + 1.
#pragma once

#include <cstdint>
#include <vector>

#include "app/ergebnisgrafik/grafikrecord.h"

// A range a number may take (both ends included).
struct TWertgrenzen {
  double Min = 0, Max = 0;
};

// The plain x axis's dialog in the unit of factor f: first value shown,
// window width, and the three steps (bar width, major and minor interval).
struct TXAchsenGrenzen {
  TWertgrenzen Anfang, Breite, Schritte;
};
TXAchsenGrenzen XAchsenGrenzen(const TZeitachsensatz& z, double f);

// The calendar dialog: the window in units of its view, the bar width in the
// block's time unit.
struct TZeitAchsenGrenzen {
  TWertgrenzen Breite, Balken;
};
TZeitAchsenGrenzen ZeitAchsenGrenzen(const TZeitachsensatz& z);

// The minutes per unit of the index; 1 for an index outside the block or a
// factor that is not positive.
double Zeitfaktor(const TZeitachsensatz& z, int32_t einheit);

// The views (kinds 1..4) a file of the block's data step and sample count
// offers, in order: days under daily data of at least a day, weeks for data
// up to weekly of at least a day, months for data up to four-weekly of at
// least a week, a year for at least four weeks.
std::vector<uint8_t> AngeboteneAnsichten(const TZeitachsensatz& z);

// The bar units offered in view kind k: from the lowest the data step allows
// (minutes under hourly data, hours under daily, days under weekly, weeks
// under four-weekly, minutes again beyond) up to unit k.
int32_t NiedrigsteBalkeneinheit(double datenschritt);
std::vector<int32_t> AngeboteneBalkeneinheiten(const TZeitachsensatz& z, uint8_t art);

// The minutes that `anzahl` units of view kind art span from minute
// `anfang`: days, weeks and years by their length; months from the first of
// a month as that many calendar months (never past the year's end, at least
// one), from another day as 30 days each.
double Ansichtsbreite(uint8_t art, double anzahl, double anfang);

// Chooses a view in the dialog: the view kind, the time unit held within
// 0..k, the window width `breite`; a bar longer than that window becomes the
// view's own `zeichenschritt` (at most the window); a window that would run
// past the end is moved back (keeping the time of day `tageszeit` the date
// field does not show), and the start goes back to midnight.
void WaehleAnsicht(TZeitachsensatz& z, uint8_t art, double breite, double zeichenschritt, double tageszeit);
