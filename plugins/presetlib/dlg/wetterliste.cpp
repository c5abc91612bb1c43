/*
 * Turns raw TAB-separated catalogue lines into the table of the weather picker.
 * FuelleWetterliste() walks the lines once, collecting country names from them all but keeping the
 * rows of the chosen country, then sorts the rows and marks the columns without content. Number
 * cells are first rewritten with the decimals of their column; the sort reads them back by value.
 * SpringeZuZeichen() and WetterDateiDerZeile() work on the finished rows and rely on their fixed
 * width.
 */
#include "plugins/presetlib/dlg/wetterliste.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/wetterdateien/wetterverwaltung.h"

namespace {

// The number columns and their decimals.
int dezimalen(int spalte) {
  switch (spalte) {
    case 5: case 11: return 0;
    case 6: case 7: case 8: return 1;
    case 9: case 10: return 2;
    // -1 marks a text column. WetterZahlspalte() tests for >= 0, so columns 5 and 11 with their 0
    // decimals still count as numbers.
    default: return -1;
  }
}

// The catalogue writes "-" for a missing code; both "-" and blanks become "" here, so later tests
// need only ask for an empty code.
std::string code(const std::string& text) {
  const std::string c = Trim(text);
  return c == "-" ? std::string() : c;
}

// Reads a cell already formatted for display, so the thousands separators go first: with '.' as
// that separator "1.234" is read as 1234. An unreadable or empty cell counts as -1e300 and sorts
// before the real values.
double zahl(const std::string& text) {
  double wert = 0.0;
  const TZahlenformat& f = Zahlenformat();
  std::string t = text;
  std::erase(t, f.Tausendertrenner);
  return LiesZahlGanz(t, f.Dezimaltrenner, wert) ? wert : -1e300;
}

}  // namespace

bool WetterZahlspalte(int spalte) { return dezimalen(spalte) >= 0; }

TWetterliste FuelleWetterliste(const std::vector<std::string>& zeilen, const TWetterverwaltung& verwaltung,
                               const std::string& laendercode, int sortierspalte) {
  TWetterliste liste;
  std::string gewaehlt;
  // Code to name and back to code gives the spelling of the country table; an empty result selects
  // the group " andere".
  verwaltung.LaenderName(laendercode, gewaehlt);
  std::string gewaehlterCode;
  verwaltung.LaenderCode(gewaehlt, gewaehlterCode);

  std::set<std::string> laender;
  for (const std::string& zeile : zeilen) {
    const std::string c = code(LiesFeld(zeile, 3, '\t'));
    std::string name;
    const bool gelistet = verwaltung.LaenderName(c, name);
    // Entered before the filter below, so the country box offers the countries of all the lines
    // and not just the chosen one.
    laender.insert(name.empty() ? _(" andere") : name);
    // " andere" (no code) gathers the lines without a code and those whose
    // code is not listed, which no other choice shows.
    if (gewaehlterCode.empty() ? gelistet && !c.empty() : !GleichOhneGross(c, gewaehlterCode)) continue;
    std::vector<std::string> zellen(WetterSpalten);
    // Fields count from 1 and columns from 0: column 2, the country code, is field 3, the same
    // field that the filter reads.
    for (int s = 0; s < WetterSpalten; ++s) zellen[static_cast<size_t>(s)] = LiesFeld(zeile, s + 1, '\t');
    // The folder follows the 17 catalogue fields as field 18 and replaces what the loop put into
    // column 15.
    zellen[WetterSpalteOrdner] = LiesFeld(zeile, 18, '\t');
    for (int s = 0; s < WetterSpalten; ++s) {
      if (!WetterZahlspalte(s)) continue;
      std::string& zelle = zellen[static_cast<size_t>(s)];
      double wert = 0.0;
      // The catalogue has '.' as its decimal point whatever the display format is. In column 6 the
      // pattern becomes "%.1f".
      if (LiesZahlGanz(Trim(zelle), '.', wert)) {
        zelle = Format("%." + std::to_string(dezimalen(s)) + "f", {wert});
      } else {
        // A "-" is a missing value and no error; other unreadable text sets the flag, which then
        // stays set for the whole list. Either way the cell ends up empty.
        liste.Zahlenfehler = liste.Zahlenfehler || Trim(zelle) != "-";
        zelle.clear();
      }
    }
    std::string land;
    // A code that is not listed leaves the catalogue's own country text in place.
    if (verwaltung.LaenderName(zellen[WetterSpalteLandeszeichen], land)) zellen[WetterSpalteLand] = land;
    liste.Zeilen.push_back(std::move(zellen));
  }
  liste.Laender.assign(laender.begin(), laender.end());
  std::string name;
  if (gewaehlterCode.empty()) name = _(" andere");
  else verwaltung.LaenderName(gewaehlterCode, name);
  // The box must show one of its own entries: if the chosen country has no line, the first name is
  // taken, and "" if there are no lines at all.
  liste.Land = std::find(liste.Laender.begin(), liste.Laender.end(), name) != liste.Laender.end() ? name
               : liste.Laender.empty()                                                         ? std::string()
                                                                                               : liste.Laender.front();
  if (liste.Zeilen.empty() && !zeilen.empty()) {
    std::string unbenutzt;
    const std::string c = code(LiesFeld(zeilen.back(), 3, '\t'));
    liste.NeuerLaendercode = verwaltung.LaenderName(c, unbenutzt) ? c : std::string();
  }

  // Column numbers out of range are pulled to the nearest end, -1 to 0 and 99 to 16, so the cell
  // access in the comparison stays inside the row.
  const size_t s = static_cast<size_t>(std::clamp(sortierspalte, 0, WetterSpalten - 1));
  // Stable, so rows with equal cells keep the order of the catalogue.
  std::stable_sort(liste.Zeilen.begin(), liste.Zeilen.end(), [s](const auto& a, const auto& b) {
    // By value 9.5 comes before 10.5; compared as text it would come after.
    if (WetterZahlspalte(static_cast<int>(s))) return zahl(a[s]) < zahl(b[s]);
    return Grossbuchstaben(a[s]) < Grossbuchstaben(b[s]);
  });
  // Starts with true, so without rows each column counts as empty.
  liste.SpalteLeer.assign(WetterSpalten, true);
  for (const auto& zeile : liste.Zeilen)
    for (size_t i = 0; i < zeile.size(); ++i)
      if (const std::string z = Trim(zeile[i]); !z.empty() && z != "-") liste.SpalteLeer[i] = false;
  return liste;
}

// `spalte` is used as an index without a check and must lie between 0 and WetterSpalten - 1.
int SpringeZuZeichen(const TWetterliste& liste, int spalte, char zeichen) {
  const auto klein = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  for (size_t i = 0; i < liste.Zeilen.size(); ++i) {
    const std::string zelle = Trim(liste.Zeilen[i][static_cast<size_t>(spalte)]);
    // Blank cells are skipped first, because front() needs a non-empty string.
    if (!zelle.empty() && klein(zelle.front()) == klein(zeichen)) return static_cast<int>(i);
  }
  return -1;
}

// Needs a full row of WetterSpalten cells, since the file name stands in the last one.
std::string WetterDateiDerZeile(const std::vector<std::string>& zeile) {
  return MitPfadtrenner(zeile[WetterSpalteOrdner]) + zeile[WetterSpalteDatei];
}
