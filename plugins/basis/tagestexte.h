// tagestexte.h: the texts with which reports describe operating days of a
// year and switched hours of a day: the loads and the tanks print their day
// tables and clocks through them.
//
// A day table holds one byte per day of the 365-day year (1 January first),
// an hour table one byte per hour of the day (0:00 to 1:00 first); a byte
// other than 0 means "in operation" or "switched on". The list texts give
// periods as lines "from   -   to", at most seven lines and then "[...]".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/kern/simzeit.h"

// The translated name of month 0 to 11 ("Januar" ...); empty for others.
std::string Monatsname(int32_t monat);

// Day and month of the record as numbers without leading zeros: "24.12";
// under the North-American localisation month first: "12/24". No year.
std::string Datumstext(const TSimZeit& zeit);
// The same for the day that begins at a minute of the year.
std::string DatumstextAnMinute(int32_t minuteDesJahres);

// The hour followed by " : 00", two leading blanks below 10, so that
// "  6 : 00" and "22 : 00" have the same width.
std::string Stundentext(int32_t stunde);

// The periods without operation as "first day   -   last day" lines; the
// translated "-keine EinschraEnkung-" alone when every day is in operation.
std::vector<std::string> Betriebstagetext(std::span<const uint8_t, 365> tage);

// The switched-on periods (modus 0) or the switched-off periods (modus 1) as
// "start   -   end" lines, the end being the hour at which the period is
// over ("22 : 00   -   24 : 00"). All hours on: "24" and the translated
// "Stunden" (modus 0), "-", the translated "keine" and "-" (modus 1). No
// period gives no line.
std::vector<std::string> Stundenbereichetext(int32_t modus, std::span<const uint8_t, 24> stunden);

// The switched-off periods of an hour table (Stundenbereichetext, modus 1).
std::vector<std::string> Tagesuhrtext(std::span<const uint8_t, 24> stunden);

// A day clock's week (flags [day kind 0 = Monday .. 6][hour], 1 = on) as
// seven lines, one per weekday: the short name, ": " and its switched-on
// periods (Stundenbereichetext, modus 0) joined by ", "; "-" for a day
// without one.
std::vector<std::string> Wochenuhrtext(std::span<const uint8_t, 7 * 24> stunden);

// The setback hours of a week (flags [day kind 0 = Monday .. 6][hour], 1 =
// lowered): when every day is the same, the lowered periods of Monday as
// "start   -   end" lines; otherwise one line per weekday, "Mo: 7 Stunden".
// No lowered hour on an equal week gives no line.
std::vector<std::string> Absenkzeitentext(bool alleTageGleich, std::span<const uint8_t, 7 * 24> absenkstunden);
