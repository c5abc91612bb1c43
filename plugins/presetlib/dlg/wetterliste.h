// wetterliste.h: the rows of the weather picker, without windows: the
// catalogue lines of one country, their cells formatted, the countries to
// choose from, sorting and the jump to the first row starting with a typed
// character.
#pragma once

#include <optional>
#include <string>
#include <vector>

class TWetterverwaltung;

constexpr int WetterSpalteStandort = 0, WetterSpalteLandeszeichen = 2, WetterSpalteLand = 3,
              WetterSpalteOrdner = 15, WetterSpalteDatei = 16, WetterSpalten = 17;

struct TWetterliste {
  std::vector<std::vector<std::string>> Zeilen;  // WetterSpalten cells each
  std::vector<std::string> Laender;              // distinct country names, sorted
  std::string Land;                              // the name to choose in the country box
  bool Zahlenfehler = false;                     // a number cell could not be read
  // When no line belongs to the chosen country: the code the settings are
  // to hold from now on (that of the last line, "" when it is not listed).
  std::optional<std::string> NeuerLaendercode;
  std::vector<bool> SpalteLeer;  // every cell empty or "-"
};

// Is column `spalte` one of numbers (sorted by value)?
bool WetterZahlspalte(int spalte);

// The rows of the catalogue lines (each followed by a TAB and the folder it
// was read from) whose country code is `laendercode` (letter case ignored),
// sorted by `sortierspalte`. A code that is not listed stands for " andere":
// the lines without a code or with an unlisted one.
TWetterliste FuelleWetterliste(const std::vector<std::string>& zeilen, const TWetterverwaltung& verwaltung,
                               const std::string& laendercode, int sortierspalte);

// The first row whose cell in `spalte` starts with `zeichen` (letter case
// ignored); -1 when none.
int SpringeZuZeichen(const TWetterliste& liste, int spalte, char zeichen);

// The file of a row: its folder, '/', its file name.
std::string WetterDateiDerZeile(const std::vector<std::string>& zeile);
