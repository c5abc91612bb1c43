// simzeit.h: the simulation clock.
//
// A simulation counts time in whole minutes of one fixed year of 365 days
// (525,600 minutes, February always 28 days). TSimZeit carries the current
// instant through every step; the functions here set it from calendar values
// or from the minute counter, step it, tell the day kind for load profiles,
// give week numbers for the weekly sums, write and read date and time texts,
// and convert to and from date-time values.
//
// A pre-run before the simulated year uses negative counters; they map onto
// the end of the same year (-1440 is 31 December 00:00). Counters of 525,600
// and more fold back onto the same year as well.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The instant of a simulation step. Every deliverable exchanges this record,
// so all of them share this one definition; only in memory, natural alignment.
struct TSimZeit {
  uint8_t Vorlauf = 0;          // true while the pre-run is simulated; set by the year loop only
  int32_t Zaehler = 0;          // minutes since 1 January 00:00 of the simulated year; < 0 in the pre-run [min]
  int32_t Schritt = 0;          // step length [min]
  uint16_t Tag = 0;             // day of the month, 1..31
  uint16_t Monat = 0;           // month, 1..12
  uint16_t Jahr = 0;            // calendar year; set by DatumZuZeit only
  uint16_t Stunde = 0;          // hour, 0..23
  uint16_t Minute = 0;          // minute of the hour, 0..59
  int32_t MinuteDesTages = 0;   // 0..1439
  int32_t TagDesJahres = 0;     // 1..365
  int32_t MinuteDesJahres = 0;  // 0..525,599
};
static_assert(sizeof(TSimZeit) == 36);
static_assert(offsetof(TSimZeit, Zaehler) == 4 && offsetof(TSimZeit, Tag) == 12 &&
              offsetof(TSimZeit, MinuteDesTages) == 24 && offsetof(TSimZeit, MinuteDesJahres) == 32);

inline constexpr int32_t MinutenProTag = 1440;

inline constexpr int32_t TageProJahr = 365;
inline constexpr int32_t MinutenProJahr = MinutenProTag * TageProJahr;  // 525,600

// Lengths of the months of the clock's year; index month - 1.
inline constexpr std::array<int32_t, 12> Monatslaengen = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Days before each month (index month - 1), and the length of the year at index 12.
inline constexpr std::array<int32_t, 13> Monatsanfaenge = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// The month of each day of the year (index: day - 1).
inline constexpr std::array<uint8_t, TageProJahr> MonatDesTages = [] {
  std::array<uint8_t, TageProJahr> monate{};
  int32_t monat = 1;
  for (int32_t tag = 1; tag <= TageProJahr; ++tag) {
    while (Monatsanfaenge[static_cast<size_t>(monat)] < tag) ++monat;
    monate[static_cast<size_t>(tag - 1)] = static_cast<uint8_t>(monat);
  }
  return monate;
}();

// The counter folded onto one year. For every counter from -5,256,000 (ten
// years of pre-run) upward this equals (counter + 5,256,000) mod 525,600;
// folding the remainder instead of adding keeps the arithmetic defined over
// the whole 32-bit range.
constexpr int32_t MinuteImJahr(int32_t zaehler) {
  const int32_t rest = zaehler % MinutenProJahr;
  return rest < 0 ? rest + MinutenProJahr : rest;
}

// Easter Sunday of the years 1980 to 2059 (index year - OstertabelleErstesJahr)
// as the number of days after 21 March. The clock's holidays use 1993.
inline constexpr int32_t OstertabelleErstesJahr = 1980;
extern const std::array<uint8_t, 80> Ostertabelle;

// Day kinds: 0 Monday .. 4 Friday are working days, 5 Saturday, 6 Sunday. A
// holiday counts as a Sunday (6) or as a Saturday (5).
struct TFeiertag {
  int32_t TagDesJahres = 0;  // 1..365; 0 ends the table
  int32_t Art = 0;           // day kind; only the low byte counts
};
// The holidays a caller hands to Tagesart. The list ends at the first entry
// whose day is 0 (or after the last entry). Empty as constructed.
struct TFeiertagstabelle {
  static constexpr size_t MaxEintraege = 20;
  std::array<TFeiertag, MaxEintraege> Eintraege{};
};

// Sets Tag, Monat, Stunde, Minute, Schritt and the counter from calendar
// values. Vorlauf, Jahr and the derived fields stay as they were; call
// SetzeMinute(zeit.Zaehler, zeit) where they are needed. Values are not
// checked (see ZeitGueltig); a day beyond its month's end counts on into the
// following months.
void SetzeZeit(int32_t tag, int32_t monat, int32_t stunde, int32_t minute, int32_t schritt, TSimZeit& zeit);

// Sets the counter and every field derived from it (MinuteDesJahres,
// TagDesJahres, MinuteDesTages, Stunde, Minute, Monat, Tag). Vorlauf, Schritt
// and Jahr stay. The calendar repeats every 525,600 minutes in both
// directions; the pre-run is meant to stay within ten years (counter
// >= -5,256,000). Runs every step: integer arithmetic, nothing allocated.
inline void SetzeMinute(int32_t zaehler, TSimZeit& zeit) noexcept {
  zeit.Zaehler = zaehler;
  const int32_t minuteDesJahres = MinuteImJahr(zaehler);
  const int32_t tagDesJahres = minuteDesJahres / MinutenProTag + 1;
  const int32_t minuteDesTages = minuteDesJahres % MinutenProTag;
  zeit.MinuteDesJahres = minuteDesJahres;
  zeit.TagDesJahres = tagDesJahres;
  zeit.MinuteDesTages = minuteDesTages;
  zeit.Stunde = static_cast<uint16_t>(minuteDesTages / 60);
  zeit.Minute = static_cast<uint16_t>(minuteDesTages % 60);

  const int32_t monat = MonatDesTages[static_cast<size_t>(tagDesJahres - 1)];
  zeit.Monat = static_cast<uint16_t>(monat);
  zeit.Tag = static_cast<uint16_t>(tagDesJahres - Monatsanfaenge[static_cast<size_t>(monat - 1)]);
}

// Moves the counter by +Schritt / -Schritt and derives the fields as SetzeMinute.
inline void NaechsterSchritt(TSimZeit& zeit) noexcept { SetzeMinute(zeit.Zaehler + zeit.Schritt, zeit); }
void VorherigerSchritt(TSimZeit& zeit) noexcept;

// True for a month 1..12, a day 1..length of that month (February 28), an
// hour 0..24 and a minute 0..60 (24 and 60 are accepted as end marks).
bool ZeitGueltig(int32_t tag, int32_t monat, int32_t stunde, int32_t minute);

// Reads day and month from a date text as DatumText writes it: two numbers
// joined by the date separator of the number format, in the order that
// DatumTagZuerst gives, the second ending at the next separator or at the
// end ("24.12.", "12/24", "24.12.1998"); leading blanks of each number are
// ignored, the text after the second separator is ignored. status: 0 a valid date, 1 numbers
// but no valid date (tag and monat hold them), 2 a number missing or not an
// integer (tag and monat are 0).
void LiesDatum(std::string_view text, int32_t& tag, int32_t& monat, int32_t& status);

// Reads hour and minute from a time text: the text before the first time
// separator of the number format is the hour, the text after it the
// minute, leading blanks of both ignored; a text whose hour part is empty
// (no separator, or one at the start) is read whole as the hour with the
// minute 0. status: 0 a valid time, 1 numbers but no valid time of
// 1 January (hour above 24 or minute above 60), 2 a part that is no integer;
// the numbers read stay in stunde and minute (0 when none was read).
void LiesUhrzeit(std::string_view text, int32_t& stunde, int32_t& minute, int32_t& status);

// Day and month as a person reads them in the number format shown: its
// short-date pattern without the year (TagMonatMuster), "05.12." in German,
// "12/5" in the American form.
std::string DatumText(const TSimZeit& zeit);
// Hour right-aligned in two characters, the time separator and the minute in
// two digits: " 8:05".
std::string UhrzeitText(const TSimZeit& zeit);

// Day kind 0..6 of the record's instant. The weekday comes from the counter,
// 1 January being a Friday (as in 1993); an entry of the holiday table whose
// day equals TagDesJahres replaces it, the last matching entry winning.
int32_t Tagesart(const TSimZeit& zeit, const TFeiertagstabelle& feiertage);

// Clears the table and fills it with the 11 public holidays of the clock's
// year: New Year, 1 May, 3 October, Christmas Day and Boxing Day, Good Friday,
// Easter Monday, Ascension Day and Whit Monday as Sundays; Christmas Eve and
// New Year's Eve as Saturdays. Easter is that of 1993 (11 April).
void InitFeiertage(TFeiertagstabelle& feiertage);

// Appends a holiday of the given day kind on day `tag` of month `monat` (a day
// beyond the month's end counts on into the following months). A full table
// stays as it is.
void TrageFeiertagEin(TFeiertagstabelle& feiertage, int32_t art, int32_t tag, int32_t monat);

// Index of the week in the weekly sums: (day - 1) div 7, 0 for days 1..7, 52 for day 365.
int32_t WochenIndex(int32_t tagDesJahres);

// Tells the first step of each day to a component that keeps daily values
// (a daily maximum, say). Testing for minute 0 of the day would miss most
// days with a step that does not divide a day (7 minutes reach minute 0 once
// a week). The record belongs to the state a component's step changes, so
// that a repeated pass of a minute answers as its first pass did.
struct TTageswechsel {
  int32_t LetzteMinute = INT32_MIN;  // counter of the step before; none yet
  // True when the step at `zeit` starts in another day than the step before
  // it, or earlier than it (a new run, the main run after its pre-run), and
  // on the first step of all; then remembers the step.
  bool NeuerTag(const TSimZeit& zeit) {
    const int32_t minute = zeit.Zaehler, vorher = LetzteMinute;
    LetzteMinute = minute;
    if (minute < vorher) return true;
    // The counters of the year itself, never negative, divide more cheaply.
    if (vorher >= 0)
      return static_cast<uint32_t>(minute) / MinutenProTag != static_cast<uint32_t>(vorher) / MinutenProTag;
    return neuerTagImVorlauf(minute, vorher);
  }

private:
  // Days counted from the counter, rounded down, so that the days of a
  // pre-run (negative counters) are told apart too.
  static bool neuerTagImVorlauf(int32_t minute, int32_t vorher);
};

// Week number 1..52: (day div 7) mod 52 + 1, so days 1..6 give 1 and days 364
// and 365 give 1 again. Throws std::runtime_error (translated "Tag des Jahres
// muss zwischen 1 und 365 liegen!") for a day outside 1..365.
int32_t TagZuWoche(int32_t tagDesJahres);

// Date-time value (days since 30 December 1899) of the record's day, month,
// hour and minute in the year 1998, seconds 0.
double ZeitZuDatum(const TSimZeit& zeit);

// A record for a date-time value: the counter is the time since 1 January
// 00:00 of the value's year, rounded to the nearest minute (halves to even),
// the derived fields follow as in SetzeMinute, Jahr is the value's year,
// Vorlauf and Schritt are 0. In a leap year every date from 1 March on lands
// one day later in the clock's year (1 March 2012 gives 2 March). A value
// that is no date (not finite, before the year 1 or after 9999) gives a
// cleared record.
TSimZeit DatumZuZeit(double datum);

// The record of a day number 1..365 taken as a date-time value (day 1 is
// 31 December 1899): the minutes are counted from the day before 1 January
// of that value's year, so the record holds day n of the clock's year at
// 0:00, Jahr the value's year. The day picker of the operating times shows
// its cells' dates this way; real calendar dates go through DatumZuZeit.
TSimZeit ZeitAusDatum(int32_t tag);
