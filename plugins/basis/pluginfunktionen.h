// pluginfunktionen.h: small helpers that every component plug-in shares:
// lists and fields of text, weekday names, the summer period and the row
// stamps of the result file, result-record creation and result units,
// system-type ids, the code page of the language, and the names of savings
// results.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ergrec.h"
#include "foundation/sprachen/sprachen.h"  // aktualisiereMonatsnamen

// All items, each followed by the separator (the last one too): {"a", "b"}
// and '|' give "a|b|". No items give an empty text.
std::string VerbindeListe(const std::vector<std::string>& liste, char trenner);

// The translated short weekday name of tag mod 7, 0 = "Mo" .. 6 = "So". A
// negative day leaves `text` as it was.
void getWochentagKurz(int32_t tag, std::string& text);

// True for the ids of the system-type table (anlagentypen.h), compared
// exactly; alternative ids do not count.
bool IstAnlagentypKennung(std::string_view text);

// True from 16 April 0:01 to 15 October 23:59 of the clock's year, by the
// minute of the year (151201 to 414719).
bool IstSommerzeitraum(const TSimZeit& zeit);

// The time stamp of output row k of a step: the record's instant in 1998
// plus (intervall * k - intervall + zeit.Schritt) minutes, written as the
// number format's short date, a TAB and its long time.
std::string ZeilenZeitText(const TSimZeit& zeit, int32_t intervall, int32_t k);
// The same text for the instant `minuten` after the record's.
std::string ZeitstempelText(const TSimZeit& zeit, int32_t minuten);

// ZeitstempelText for the rows of a run, each part made once: the date once
// a day, the time once per minute of the day. The number format must stay
// as it is while the texts are kept.
class TZeitstempel {
 public:
  // Appends ZeitstempelText(zeit, minuten).
  void HaengeAn(std::string& zeile, const TSimZeit& zeit, int32_t minuten);

 private:
  int32_t m_tag = std::numeric_limits<int32_t>::min();  // the day of m_datum, from the clock's start
  std::string m_datum;
  std::vector<std::string> m_uhrzeit;  // per minute of the day; empty until made
};

// The display unit text of a result: with a quantity key, the unit the
// user's units table gives for it; without one, that of the result kind
// (ergebniseinheiten.h): the kind's own symbol for the quantities "Pseudo"
// and "PrCent" (any case), else the units table's unit of its quantity.
// Empty for a kind outside 0..35. Raises QuelException when the units table
// cannot be read.
std::string ErgebnisartEinheit(std::string_view groesse, int32_t art);

// [<translation language>] my_Charset of "langCodepage.ini" in the program
// folder; 1 when it is missing.
int32_t LeseZeichensatz();

// Back to "no error": number 0, no texts, second number -1.
void leereFehlersatz(TErrorRec& fehler);

// The piece of `anzahl` characters from position `von` (from 1) read as a
// number with '.' as decimal separator; blanks around it are allowed. False
// when the text is empty, von or anzahl is not positive or the text is
// shorter than the piece (zahl untouched), and when the piece is no number
// (zahl = 0).
bool ZahlAusTextstueck(std::string_view text, int32_t von, int32_t anzahl, double& zahl);

// Seconds in hours.
inline double inStunden(double sekunden) { return sekunden / 3600.0; }

// The long and short name of a fuel-savings result as composite texts of
// "Einsparung ", " ", the fuel name and of "Einsp. ", " ", the fuel name,
// each cut to the 255 characters of a result record's name.
void getEinsparungNamen(std::string_view brennstoff, std::string& langname, std::string& kurzname);
// A savings result counts in the fuel chosen at a run's set-up: its names
// (getEinsparungNamen), its amount unit and the kind that goes with it; the
// fuel record keeps the names for the annual summary.
void BenenneEinsparung(Ergrec& einsparung, TBrennstoffRecord& brennstoff);

// The translated designation of a component detail: the name with the
// detail text "x" and the index (komponentendetailbez.h). Throws
// std::invalid_argument for an empty name or a negative index.
std::string getDetailbezeichnung(const std::string& name, int32_t index);

// Whether a result kind averages over time: true for the kinds 1, 2, 3, 9,
// 15 and 34, false for the other kinds of 0..35 that results use. The kinds
// 4, 11, 18, 20 to 22 and 24 to 33, and any kind outside 0..35, raise
// std::runtime_error "Unbekannter Ergebnistyp: " and the number.
bool PruefeErgebnisart(int32_t art);

// Appends a new result record and returns its index: the two names, an empty
// unit text, the kind (Ergrec::Einheit), the output flag, the balance
// category (Ergrec::Bilanzkategorie) and every value and sum 0. The kind is
// checked first by PruefeErgebnisart; a kind it rejects raises its exception
// and appends nothing. Names longer than 255 characters are cut.
int32_t fuegeErgebnisHinzu(TErgrecListe& liste, int32_t art, uint8_t ausgabe, std::string_view langname,
                           std::string_view kurzname, uint8_t bilanzkategorie);
// A registration into the list whose long names are msgids, translated as
// they are appended: ergebnis(art, ausgabe, N_("..."), "kurz", kategorie).
inline auto Ergebnisregistrierung(TErgrecListe& liste) {
  return [&liste](int32_t art, uint8_t ausgabe, const char* langname, const char* kurzname, uint8_t kategorie) {
    fuegeErgebnisHinzu(liste, art, ausgabe, Uebersetze(langname), kurzname, kategorie);
  };
}
