// einheiten.h: the table of display units and the conversion of base values
// into texts in the user's units and back.
//
// Every computation works in fixed base units; what the user sees is the
// base value in a display unit chosen per quantity in the units table file
// ("einheiten.txt"): shown = (base - OffSet) / Faktor, base = shown * Faktor +
// OffSet. A quantity's units form families (kWh, MWh, GWh); within the family
// of the chosen unit a value may move to the next larger or smaller unit so
// that numbers stay readable.
//
// The file is a text of TAB-separated lines, numbers with '.', each line's
// first character its kind:
//   G  caption                           a group (a page of the units dialog)
//   F  key, caption, upper exp., lower   a quantity; the exponents bound the
//      exp. (integers)                    automatic change of units
//   x  unit, factor, offset              the chosen unit, one per quantity
//   e  unit, factor, offset              another unit that may be chosen
//   -  unit, factor, offset              a unit that cannot be chosen; it
//                                         divides the units into families
// Empty lines carry no kind and are passed over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Limits of the table: quantities, and units held per quantity.
constexpr int MaxEinheitenGroessen = 65;
constexpr int MaxEinheitenJeGroesse = 35;

struct TEinheit {
  std::string Name;     // untranslated; the display translates it
  double Faktor = 1.0;  // size of one display unit in base units
  double OffSet = 0.0;  // base value at which the display unit shows 0
};

// One quantity: the family around its chosen unit, in file order.
struct TEinheitenGroesse {
  int32_t Gewaehlt = 0;         // index of the chosen unit in Einheiten
  int32_t ObererExponent = 0;   // a shown value above 10^this moves to the next unit
  int32_t UntererExponent = 0;  // below 10^this to the previous one; also sets the decimals
  std::string Schluessel;
  std::vector<TEinheit> Einheiten;  // at most MaxEinheitenJeGroesse
};

// What a conversion gives: the number and the unit name as shown, and the
// unit's factor and offset, by which a typed value is read back.
struct TUmrechnung {
  std::string ZahlStr;
  std::string EinhStr;
  double Faktor = 1.0;
  double OffSet = 0.0;
};

class TEinheiten {
public:
  const std::string& Datei() const { return m_datei; }
  // Stores the name and loads the file. A file that cannot be read, or a
  // number field that is no number, raises QuelException; the quantities
  // read completely before the fault stay. A structure fault (a quantity
  // without a chosen unit) shows "Fehler in Struktur von: " and the file
  // name, keeps the quantities before it and ends the load.
  void SetDatei(const std::string& datei);

  // The keys of the loaded quantities, in file order.
  const std::vector<std::string>& Schluesselliste() const { return m_schluessel; }
  int Anzahl() const { return static_cast<int>(m_groessen.size()); }
  const TEinheitenGroesse& Groesse(int index) const { return m_groessen.at(static_cast<size_t>(index)); }

  // Converts a base value of the quantity `schluessel` (compared exactly)
  // into its chosen display unit, with `automatisch` moving within the unit's
  // family to keep the number readable. When the file no longer exists a
  // message says so and `ergebnis` is left as it was. An unknown key gives
  // "1" in the unit "???" with a message; "Pseudo" and "GeldBRD" (any case)
  // pass the value through unconverted without one.
  void Umrechnen(std::string_view schluessel, double wert, bool automatisch, TUmrechnung& ergebnis) const;

private:
  std::string m_datei;
  std::vector<TEinheitenGroesse> m_groessen;  // at most MaxEinheitenGroessen
  std::vector<std::string> m_schluessel;
};

// The whole text of a units table file, read through the size-checked
// reader: a file that is missing, is no regular file or is larger than a
// units table can be (4 MiB) raises QuelException(FehlerDatenBeschaedigt)
// naming it.
std::string LeseEinheitentext(const std::string& datei);

// The table of the file as SetDatei loads it, kept from the last call and
// parsed again only when the file's name or text differs, so that pages and
// value texts showing many values parse the file once. A file that cannot
// be read raises as SetDatei does, at every call. Safe to call from several
// threads; the table handed out stays as it is.
std::shared_ptr<const TEinheiten> GespeicherteEinheiten(const std::string& datei);

// The base value of a number typed in a display unit: thousands separators
// removed, read in the user's number format, times the factor plus the
// offset; an empty text gives the offset. A text that is no number raises
// Enub_StrToFloatError.
double EinheitenTextZuWert(std::string_view text, double offset, double faktor);

// Removes the user's thousands separators from a typed number when they stand
// in correct groups of three ("1.234.567,5" with German separators gives
// "1234567,5"); any other text is left as it is. A lone "-" becomes "-0".
std::string EinheitenTextNormalisieren(std::string_view text);

// The value rounded to n significant digits, halves to the even neighbour;
// n <= 0 returns the value unchanged.
double RundeSignifikant(int n, double wert);

// A limit as messages show it: two significant digits for values below 10
// ("5.0", "0.050"), whole numbers above ("150"), in the user's number format.
std::string GrenzwertText(double wert);
