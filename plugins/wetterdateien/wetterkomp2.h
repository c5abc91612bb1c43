// wetterkomp2.h: the store of one weather file, and the readers and writers
// of every weather-file format the system knows.
//
// The store holds the site's header values and one record per hour with the
// requested columns (4-byte floats), whatever the file's format:
//   ".wbv", ".wbs"  binary, the system's own format (wbvkopf.h)
//   ".wet"          the system's text format
//   ".dat"          the text export of the outside climate database
//   ".try"          test reference years of the German weather service,
//                   both header variants ("KLIMAREGION", "DWDTRY-FORMAT V1")
// Every reader leaves the values in the convention of the binary format:
// Laenge positive to the west and Zeitzone the negated offset from universal
// time (-1 for Central European Time), so that Zeitkorrektur() turns the
// clock hours of every file into solar time. The ".dat" and ".try" files
// count longitudes positive to the east and time zones as offsets from
// universal time; their readers convert.
//
// A store is used for one file at a time, on one thread. The readers expect
// an empty store (LeseWetterdatei empties it first); the working texts and
// the header values of the last read stay until the next one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/kern/shortstring.h"
#include "plugins/wetterdateien/wbvkopf.h"

// Result codes of the readers.
enum TWetterErgebnis : int32_t {
  WetterGelesen = 0,
  WetterNichtLesbar = 1,      // the file cannot be opened, or a field is empty or missing
  WetterSpalteFehlt = 2,      // a requested column or a header part is missing
  WetterFalscherStempel = 3,  // the creator stamp does not fit the extension
  WetterFehlerhaft = 20,      // a value is no number, the header claims what the file cannot hold,
                              // or the extension is not a weather file's
  WetterKopfFehlerhaft = 25,  // a header line of a test reference year is missing or wrong
};

// (start, width) of the fields of a fixed-width line, positions from 1.
using TIntegerTuples = std::vector<std::pair<int32_t, int32_t>>;

class TWetterKomp2 {
 public:
  ShortString<255> Standort;
  // The latitude, longitude and time-zone texts that the text readers parsed
  // last; a header line lacking one keeps the previous one.
  std::string BreiteText, LaengeText, ZeitzoneText;
  int32_t ErsteStunde = 0;
  int32_t LetzteStunde = 0;
  double Zeitzone = 0;              // negated offset from UTC [h]
  uint8_t Sonnenzeit = 0;           // 1: the hours count in solar time
  double Breite = 0;                // north positive [°]
  double Laenge = 0;                // west positive [°]
  double Zeitverschiebung = 0;      // Zeitkorrektur when the file was made [h]
  double Auslegungstemperatur = 0;  // [°C]; from -0.00001 to 0.0001 means not set
  int32_t Zeitbezug = 0;            // 0: a value stands for the middle of its hour, else for its start
  TWbvKopf Kopfkopie;               // the header LeseWbv read last
  // The hour records in hour order from ErsteStunde, AnzahlSpalten values
  // each, in the order of the requested columns.
  std::vector<float> Daten;
  int32_t AnzahlSpalten = 0;

  // Frees the hour records; the header values stay.
  void LoescheDaten();
  int32_t AnzahlDatensaetze() const;
  // The AnzahlSpalten values of hour `stunde` (ErsteStunde .. ErsteStunde +
  // AnzahlDatensaetze() - 1); another hour raises std::out_of_range.
  const float* GibStunde(int32_t stunde) const;
  // Hours to add to the clock hour to get solar time: Zeitzone - Laenge / 15,
  // or 25 when the hours already count in solar time.
  double Zeitkorrektur() const;

  // Binary files (wetterkomp2_wbv.cpp).
  // Reads the requested columns (";"-separated, at most 15) of every hour.
  // 0, 2, 3 or 20; a file shorter than its header, or one that cannot be
  // opened, raises QuelException.
  int32_t LeseWbv(const std::string& datei, const std::string& spalten);
  // The file's column list, or "nil" when its stamp (taken whole) does not
  // fit. Raises as LeseWbv.
  std::string LeseWbvKopf(const std::string& datei) const;
  // The site name of the file's header, as stored (also of ".wbs" files; no
  // stamp or column check). Raises as LeseWbv for a file that cannot be
  // opened or is shorter than the header.
  std::string LiesOrtsname(const std::string& datei) const;
  // Writes the store as a binary file named as `datei` with its last three
  // characters replaced by "wbv". Only the site, stamp, columns, hours, solar-
  // time flag, position, time correction, design temperature and the time
  // zone (as ZeitzoneGenau) are written; AendereWbvKopf sets the rest. The
  // column list must name AnzahlSpalten columns and the records must cover
  // ErsteStunde to LetzteStunde (std::invalid_argument otherwise); a file
  // that cannot be written raises std::runtime_error and the old one stays.
  void SchreibeWbv(const std::string& datei, const std::string& spalten, const std::string& stempel) const;
  // The 17 TAB-separated fields of the weather catalogue for a binary file,
  // or an empty text for a file that cannot be read, is no longer than its
  // header, carries another stamp or claims what it cannot hold.
  std::string KatalogZeile(const std::string& datei) const;

  // Text files (wetterkomp2_text.cpp). `titel` receives the cleaned title
  // line. Codes 0, 1 or 20.
  int32_t LeseWetKopf(const std::string& datei, std::string& titel);
  int32_t LeseDatKopf(const std::string& datei, std::string& titel);
  // Reads a ".wet" or (datFormat) ".dat" file; a ".dat" request of "nil"
  // reads "T;G;WGS". Codes 0, 1, 2 or 20.
  int32_t LeseTextWetterdatei(const std::string& datei, const std::string& spalten, bool nurKopf, bool datFormat);
  // The tolerant ".wet" header of the catalogue (also the six-line layout
  // without a solar-time line); 25 for a longitude of exactly -15.
  int32_t LeseWetKopfKatalog(const std::string& datei, std::string& titel);
  int32_t LeseTextKopfKatalog(const std::string& datei, const std::string& spalten, bool datFormat);

  // Test reference years (wetterkomp2_try.cpp): requested columns among the
  // variant's fixed list ("nil" for none), "G" computed as GDiff + GDIR.
  // Codes 0, 1, 2, 20 or 25.
  int32_t LeseTry(const std::string& datei, const std::string& spalten, bool nurKopf);

  // Choosing the reader by extension (wetterkomp2_laden.cpp).
  // Empties the store, reads the whole file and tells the user in an error
  // box why a load failed; an error raised by a reader is told with the text
  // of code 20 and passed on.
  int32_t LeseWetterdatei(const std::string& datei, const std::string& spalten);
  // The columns a file offers ("NIL" when unknown; "nil" from a binary file
  // with another stamp).
  std::string SpaltenDerDatei(const std::string& datei);
  // The catalogue line of any weather file, or an empty text; never a message.
  std::string KatalogZeileWetterdatei(const std::string& datei);
  std::string KatalogZeileWet(const std::string& datei);
  std::string KatalogZeileDat(const std::string& datei);
  std::string KatalogZeileTry(const std::string& datei);

 private:
  void setzeStandortText(std::string_view cp1252);
  int32_t leseWetLaengeUndZeitzone(std::string zeile);
  int32_t leseWetStunden(const std::string& erste, const std::string& letzte);
  int32_t bereiteAnfrageVor(const std::string& spalten, bool datFormat, std::vector<std::string>& namen);
  std::string textKatalogZeile(const std::string& datei, std::string standort) const;
};

// Reads a number written with "." or "," as decimal point (leading blanks
// skipped; "5," is 5). `fehler` becomes 0, or 20 with the result 0 when the
// text is no number. An empty text raises std::invalid_argument.
double ZahlAusText(std::string_view text, int32_t& fehler);

// The fields of a fixed-width FORMAT descriptor such as "(I2,1X,F5.1,2(1X,I4))":
// r A w, r D w.d, r E w.d, r F w.d, r I w give r fields of w characters, r X
// skips r characters, r (...) repeats a group; `position` (from 1) runs on.
// Nested groups, other items, and repeat counts or widths above 255 (or more
// than 255 fields) raise QuelException.
TIntegerTuples LeseFortranFormat(std::string text, int32_t& position);
// True when no prefix of the text closes more parentheses than it opens.
bool KlammernAusgeglichen(std::string_view text);
