// jahrestabelle.h: the year table of a measured file: one row per measuring
// interval of the calendar year of the start, one column of texts per chosen
// dataset, as the wizard's edit table shows it.
//
// Row r starts at 1 January 00:00 + r x interval. The cells hold UTF-8 texts
// (numbers as the measured file gives them, or as the user typed them). At
// one minute a year has 527,040 rows, so a cell is 8 bytes: a text of up to
// 7 bytes, as most measured numbers are, in place; a longer one in the
// column's store of long texts, the cell holding where.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kern/zahlenformat.h"

// Tells the progress of a long loop (done of total); answering false cancels it.
using TFortschritt = std::function<bool(int64_t erledigt, int64_t gesamt)>;

// Rows of a year at one minute, the most a table holds.
inline constexpr int32_t MaxJahreszeilen = 366 * 1440;
// Columns before the datasets' columns in the wizard's table and in the
// ".mtp" file: date and time.
inline constexpr int32_t Zeitspalten = 2;

class TJahrestabelle {
 public:
  TJahrestabelle() = default;
  // An empty table of the year at the interval [min] (one of the measuring
  // intervals) with `datensaetze` dataset columns; headings and widths empty.
  TJahrestabelle(int32_t jahr, int32_t intervallMinuten, int32_t datensaetze);

  int32_t Jahr() const { return m_jahr; }
  int32_t Intervall() const { return m_intervall; }
  int32_t Zeilen() const { return m_zeilen; }
  int32_t Datensaetze() const { return static_cast<int32_t>(m_spalten.size()); }

  // The text of a dataset's cell; row and dataset must lie in the table.
  std::string_view Text(int32_t zeile, int32_t datensatz) const;
  void Setze(int32_t zeile, int32_t datensatz, std::string_view text);
  // Empties every cell of the dataset's column.
  void Leere(int32_t datensatz);

  // Date-time of the start of the row's interval.
  double Zeitpunkt(int32_t zeile) const;

  // Headings of all columns: "Datum", "Uhrzeit", then one per dataset.
  std::vector<std::string> Koepfe;
  // Widths of all columns as the table shows them [px].
  std::vector<int32_t> Spaltenbreiten;

 private:
  // A text of up to 7 bytes in place; a longer one in the column's store
  // (its length as 4 bytes, then its bytes), with Laenge = Lang and its
  // offset in the store in the first 4 bytes.
  struct TZelle {
    static constexpr uint8_t Lang = 0xFF;
    char Zeichen[7];
    uint8_t Laenge;
  };
  static_assert(sizeof(TZelle) == 8);
  struct TSpalte {
    std::vector<TZelle> Zellen;
    std::string Lang;
  };

  int32_t m_jahr = 0;
  int32_t m_intervall = 60;
  int32_t m_zeilen = 0;
  std::vector<TSpalte> m_spalten;
};

// The user's number format with four-digit years in its short date ("yy"
// becomes "yyyy" unless it has "yyyy"), as measured data are labelled.
TZahlenformat FormatMitVierstelligemJahr(const TZahlenformat& format);
// The labels of a date-time value: the date in the short date format of the
// format given, the time "hh:nn".
std::string Datumstext(double zeitpunkt, const TZahlenformat& format);
std::string Uhrzeittext(double zeitpunkt, const TZahlenformat& format);
