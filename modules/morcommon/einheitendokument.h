// einheitendokument.h: the user's unit table as the units dialog edits it:
// its groups (one page each) with their quantities, each with the units it
// may be shown in and the chosen one, and the change of a choice, which
// moves the "x" of the chosen unit's line.
//
// The file keeps its bytes: a change rewrites only the first character of
// the two unit lines concerned, so a table saved without change is
// byte-identical (the format is described in einheiten.h).
#pragma once

#include <string>
#include <vector>

// One quantity of a page.
struct TEinheitengroesse {
  size_t Zeile = 0;  // index of its line
  std::string Schluessel;
  std::string Name;                   // display name (untranslated)
  std::vector<size_t> Einheitenzeilen;  // the lines of its units, in file order
  std::vector<std::string> Einheiten;   // their names (untranslated)
  std::vector<std::string> Faktoren;    // their factors and offsets, as written
  std::vector<std::string> Offsets;
  int Gewaehlt = -1;                  // the unit whose line starts with "x"; -1 none
  std::string Faktor, Offset;         // of the chosen unit, as written
  std::string Referenz;               // the unit whose factor is "1"

  // The conversion label as the dialog first shows it: "1 kWh = 1000 [Wh]",
  // on a page of inverse units "1 / kWh = 1000 / [Wh]".
  std::string Umrechnung(bool invers) const;
};

struct TEinheitengruppe {
  std::string Titel;  // untranslated
  bool Invers = false;  // the page of inverse units
  std::vector<TEinheitengroesse> Groessen;
};

class TEinheitendokument {
 public:
  // Reads the file. Lines out of place are reported in a plain message box
  // ("Gruppe erwartet!", "Typ erwartet!", "einheit erwartet") and skipped;
  // a stray quantity before the first group is reported once with its unit
  // lines. A file that cannot be read raises QuelException.
  void Lies(const std::string& datei);
  const std::string& Datei() const { return m_datei; }
  const std::string& Inhalt() const { return m_inhalt; }
  std::vector<TEinheitengruppe> Gruppen;

  // The label after choosing the unit `einheit` of the quantity:
  // "1*x kWh = x * 1000 [Wh] " (inverse: "1*x/ kWh = x * 1000 / [Wh]");
  // unit and factor stay empty when the quantity has no such unit.
  static std::string Aenderungstext(const TEinheitengroesse& groesse, int einheit, bool invers);

  // Makes unit `einheit` the chosen one of the quantity: its line starts
  // with "x", the line of the unit chosen before with "e". Nothing changes
  // for the unit already chosen, for a unit line starting with "-" (not
  // choosable) and for an index out of range. True when a line changed.
  bool Waehle(size_t gruppe, size_t groesse, int einheit);
  // Writes the file through a temporary file beside it and a rename, then
  // reads it back as a check: a quantity whose "-" and "e" lines are not
  // followed by an "x" line shows "Fehler in Struktur von: " with the file.
  void Speichere() const;

 private:
  char art(size_t zeile) const;
  std::string feld(size_t zeile, int n) const;

  std::string m_datei;
  std::string m_inhalt;
  std::vector<size_t> m_anfang;  // offset of each line in m_inhalt
  std::vector<size_t> m_ende;    // offset behind each line's text (without line end)
};
