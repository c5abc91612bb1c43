// ergebniszeilen.h: reading a result file's rows: lines streamed from the
// file in large blocks (a year of one-minute rows is far too big to hold),
// numbers in either decimal separator, and the dates and times of the rows
// in whichever form the user's locale wrote them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The longest line of a result file read [bytes]: far beyond a row of every
// column a system writes.
inline constexpr size_t MaxErgebniszeile = size_t{16} << 20;

// The lines of a file, one after the other, without their line ends (CR LF,
// LF or CR). Text after the last line end is a line when it is not empty.
// Only a regular file is opened (a FIFO or a device, also through a link,
// is none, and opening it does not wait); a line of `hoechstens` bytes or
// more ends the reading, with ZuLang() set.
class TErgebniszeilenleser {
 public:
  explicit TErgebniszeilenleser(const std::string& datei, size_t hoechstens = MaxErgebniszeile);
  ~TErgebniszeilenleser();
  TErgebniszeilenleser(const TErgebniszeilenleser&) = delete;
  TErgebniszeilenleser& operator=(const TErgebniszeilenleser&) = delete;

  bool Offen() const { return m_datei != nullptr; }
  // A line was longer than allowed; no further line is handed out.
  bool ZuLang() const { return m_zuLang; }
  // The next line, valid until the next call; false at the end of the file.
  bool Naechste(std::string_view& zeile);
  // Bytes of the file not yet handed out as lines (an estimate of what is left).
  uint64_t Rest() const;

 private:
  bool fuelle();

  std::FILE* m_datei = nullptr;
  std::vector<char> m_puffer;
  size_t m_anfang = 0, m_ende = 0;
  size_t m_hoechstens;
  bool m_dateiende = false;
  bool m_zuLang = false;
  bool m_nachCR = false;  // the last line ended in CR: a following LF belongs to it
  uint64_t m_groesse = 0, m_gelesen = 0;
};

// The TAB-separated field n (1-based) of a line; empty when there are fewer.
std::string_view Feld(std::string_view zeile, int n);

// A value of a result row: an optional sign, digits with '.' or ',' as the
// decimal separator, an optional exponent; blanks around it are ignored.
// False for an empty text, anything else, and infinities or NaN.
bool LiesErgZahl(std::string_view text, double& wert);

// The date-time value (days since 30 December 1899) of midnight of a date;
// month and day are not checked.
double KalenderZuDatum(int32_t jahr, int32_t monat, int32_t tag);

// How the numbers of a date follow each other.
enum class TDatumsform { TagMonatJahr, MonatTagJahr, JahrMonatTag };

// The date-time value (days since 30 December 1899) of a date text in the
// form: two or three numbers separated by '.', '/' or '-' (a trailing
// separator allowed), a two-digit year read as 1950..2049, a missing year
// as 1998; nothing when the text is no valid date in that form.
std::optional<double> LiesDatumInForm(std::string_view text, TDatumsform form);
// The forms a date text may be in, those of the user's order first: a
// leading four-digit number only year-month-day, otherwise day and month
// first in the order of the number format.
std::vector<TDatumsform> MoeglicheDatumsformen(std::string_view text);
// The time of day as a fraction of a day: hours, minutes and optional seconds
// separated by any one non-digit character each, an optional "AM" / "PM".
std::optional<double> LiesUhrzeitWert(std::string_view text);
