// pruefbilanz.h: the check table of the program's quality check: the annual
// energy balance of many simulated variants side by side, one value column
// per variant [kWh], with each column's coverage, efficiency and balance
// error.
//
// Column 0 holds the sign of the record's balance kind (200 " +", 201 " -",
// 202 "->", 203 " o", any other " G"), column 1 the result name, columns 2
// onward one variant each. Rows 0 and 1 are headings ("Variante" and
// "System" with the variant's two heading lines), result rows follow. While
// the main window simulates its templates, one table is open
// (OffenePruefbilanz) and every variant run adds its column.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/komponenten/ergrec.h"

class TAbstractKomp;

struct TPruefzelle {
  std::string Text;
  std::optional<double> Zahl;  // cells holding a number (written with two decimals)
};

class TPruefbilanz {
 public:
  // The two heading rows; the save folder is the working folder.
  TPruefbilanz();

  // A column for the next variant, with its heading and second heading
  // (shown after an apostrophe); it becomes the current column.
  void NeueSpalte(const std::string& ueberschrift, const std::string& zweiteZeile);
  // The record's annual value / 1000 into the current column, in the row of
  // its long name (letter case ignored; result rows only), which a new name
  // appends. A value of exactly 0 is ignored; a second record of a name
  // adds into its cell. Nothing before the first column.
  void TrageErgebnisEin(const Ergrec& ergebnis);
  // The evaluation rows 2 to 13, once.
  void ErgaenzeAuswertung();
  // A name containing "ol", or "SK an Speicher" in any case, is solar.
  static bool ZaehltAlsSolar(const std::string& name);

  const std::vector<std::vector<TPruefzelle>>& Zeilen() const { return m_zeilen; }
  // The cells' texts, row by row.
  std::vector<std::vector<std::string>> Texte() const;
  // Saves the table as an Excel sheet, numbers as numbers; false when the
  // file cannot be written.
  bool SpeichereXlsx(const std::string& datei) const;

  std::string Speicherordner;
  std::string Dateiname = "Bilanz.xlsx";

 private:
  TPruefzelle& zelle(size_t zeile, size_t spalte);

  std::vector<std::vector<TPruefzelle>> m_zeilen;
  int m_spalte = -1;  // the current column, none before the first
  bool m_ausgewertet = false;
};

// The table the template simulations fill; nullptr when none is open.
TPruefbilanz*& OffenePruefbilanz();

// A variant's column: the system's name and type id as headings, then the
// record of the irradiation on the reference area and every record of
// kinds 199 to 203 (199 and 200 both as supplied energy, kind 200).
void ErfasseVorlagenbilanz(TAbstractKomp& anlage, TPruefbilanz& tabelle);
