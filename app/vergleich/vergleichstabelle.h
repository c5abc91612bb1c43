// vergleichstabelle.h: the table of the variant comparison without windows.
//
// One column per chosen variant (column 0 holds the row captions), one row
// per compared item: inputs, collectors, building, stores, auxiliary
// heating and the annual results, filled from a copy of each variant's
// annual summary as finished texts in the user's display units. A cell that
// no variant fills shows "-"; a row that every variant leaves at "-" is
// hidden, and a heading row that stays shows its caption in upper case with
// empty cells.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/anlagen/maininfo.h"

// One chosen variant: the file of its scheme picture and the copy of its
// annual summary; a variant without a summary (nullptr) ends the filling.
struct TVergleichsvariante {
  std::string Bilddatei;
  const TMainInfo* Info = nullptr;
};
using TVergleichsliste = std::vector<TVergleichsvariante>;

class TVergleichsTabelle {
 public:
  static constexpr int Zeilenzahl = 63;
  // The row of the scheme pictures.
  static constexpr int Bildzeile = 2;

  // Captions, "-" everywhere, then one column per variant in list order.
  // False when an item without a summary ended the filling: the columns from
  // there on keep "-" and no row is hidden (BereinigeZeilen did not run).
  bool FuelleTabelle(const TVergleichsliste& liste);

  // The steps of the filling, for one column c (1 .. number of variants).
  void SetzeZeilentitel(int varianten);
  void Vorbelegen();
  void FuelleVorgaben(int spalte, const TMainInfo& info, bool netz);
  void FuelleKollektoren(int spalte, const TMainInfo& info);
  void FuelleSpeicher(int spalte, const TMainInfo& info);
  void FuelleErgebnisse(int spalte, const TMainInfo& info);
  void FuelleEnergien(int spalte, const TMainInfo& info);
  void FuelleDeckungsanteile(int spalte, const TMainInfo& info);
  void BereinigeZeilen();

  // Fixed point with that many decimals, in the user's number format.
  static std::string FormatiereZahl(double wert, int dezimalen);
  static bool IstNull(double wert) { return wert > -1e-7 && wert < 1e-7; }
  static bool IstUeberschrift(int zeile);

  int Spaltenzahl() const { return static_cast<int>(m_zellen.size()); }
  const std::string& Zelle(int spalte, int zeile) const { return m_zellen.at(spalte).at(zeile); }
  bool Versteckt(int zeile) const { return m_versteckt.at(zeile); }
  // The picture file of a variant's column (1 ..), empty for the caption
  // column.
  const std::string& Bilddatei(int spalte) const { return m_bilder.at(spalte); }

  // The shown rows, each a line of its cells in the order of `spalten`
  // (logical column numbers as displayed), joined by TAB; a cell with a
  // blank, a control character or a double quote is written in double
  // quotes with inner quotes doubled.
  std::string TabellenText(const std::vector<int>& spalten) const;

 private:
  void setze(int spalte, int zeile, std::string text) { m_zellen.at(spalte).at(zeile) = std::move(text); }

  std::vector<std::vector<std::string>> m_zellen;  // [column][row]
  std::vector<std::string> m_bilder;               // per column
  std::array<bool, Zeilenzahl> m_versteckt{};
};

// The cells of one line of TabellenText, quotes taken off again.
std::vector<std::string> ZerlegeTabellenzeile(const std::string& zeile);
