// zahlenformat.h: the user's number, date and time format, and the number
// texts built on it.
//
// The process locale is never consulted (the GUI toolkit sets it at start);
// every text that follows the user's format goes through the one object held
// here. Files of the system's own write a decimal point; readers accept both.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TZahlenformat {
  char Dezimaltrenner = '.';
  char Tausendertrenner = ',';
  char Datumstrenner = '/';
  char Zeittrenner = ':';
  // Delphi-style patterns: d, dd, M, MM, yy, yyyy; h, hh, n, nn, s, ss.
  std::string KurzesDatumsformat = "M/d/yyyy";
  std::string LangesZeitformat = "hh:nn:ss";

  // True when the day comes before the month in the short-date format: the
  // first 'd' or 'M' among its first nine characters decides; a format with
  // neither counts as day first.
  bool TagZuerst() const;

  // Formats with German and US conventions, for files and tests.
  static TZahlenformat Deutsch();
  static TZahlenformat Englisch();
};

// The process-wide format of everything a person reads: screens, reports,
// graphs. Starts as Englisch(); the program sets it at start from the
// localisation of the installation, or from the user's locale where that
// names none; tests set it directly.
const TZahlenformat& Zahlenformat();
void SetzeZahlenformat(const TZahlenformat& format);

// The format of the files the program writes for machines where they carry
// the user's number format (result rows, settings files, measured-data
// files): the user's locale, whatever localisation the screens follow, so
// that such a file is the same under every localisation. Starts as
// Englisch(); the program sets it from the user's locale at start.
const TZahlenformat& Dateizahlenformat();
void SetzeDateizahlenformat(const TZahlenformat& format);

// The format of a localisation of the installation: "DE" the German,
// "US" the American (letter case ignored); none for any other name.
std::optional<TZahlenformat> ZahlenformatDerLokalisierung(std::string_view lokalisierung);

// Reads the format of a locale ("" = the one the environment names) without
// touching the process locale. A locale that is not installed gives Englisch().
TZahlenformat ZahlenformatAusLocale(const char* localeName = "");

// The general format: the shortest text that keeps `stellen` significant
// digits, fixed notation unless the magnitude is below 0.00001 or needs more
// than `stellen` digits before the point (both after rounding to those
// digits); exponents as "1E-6", "1.5E20" (sign only when negative). dezimal
// is the decimal separator to write.
std::string ZahlAllgemein(double wert, char dezimal, int stellen = 15);
// The same text written at `ziel` (for rows of many numbers); returns its end.
// It needs ZahlAllgemeinLaenge bytes of room there: the text takes at most
// 25 of them, the bytes behind it may be overwritten.
constexpr size_t ZahlAllgemeinLaenge = 48;
char* SchreibeZahlAllgemein(char* ziel, double wert, char dezimal, int stellen = 15);
// The same with five digits, as the result rows write every value. Only
// for the foundation's own code: not exported, so that its calls are bound
// within the library and may be inlined.
[[gnu::visibility("hidden")]] char* SchreibeZahlFuenfStellen(char* ziel, double wert, char dezimal);

// Fixed notation with exactly `dezimalen` decimals (at least 0).
std::string ZahlFest(double wert, int dezimalen, char dezimal);

// Reads a whole text as a number: optional sign, digits with at most one
// `dezimal` separator, optional exponent. No blanks, no thousands separators.
// False (and wert untouched) when the text is not exactly such a number.
bool LiesZahlGanz(std::string_view text, char dezimal, double& wert);
// The same, telling why a number text gives no value: beyond the range of
// doubles (Ueberlauf) or too close to 0 for one (Unterlauf).
enum class TZahlLesung { Zahl, Keine, Ueberlauf, Unterlauf };
TZahlLesung LiesZahlGanzImBereich(std::string_view text, char dezimal, double& wert);

// Reads the longest number at the start of text (decimal point '.').
// Returns the count of characters that belong to it (0 when none).
size_t LiesZahlAnfang(std::string_view text, double& wert);
