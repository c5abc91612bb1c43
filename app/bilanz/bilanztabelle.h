// bilanztabelle.h: the annual energy balance of a system as the balance
// window shows it, without the window.
//
// A table of seven columns below a heading row:
//   0 the sign of the record's balance kind (196, 203 " o"; 197, 201 " -";
//     198, 200 " +"; 202 "->"; 199 none)
//   1 the long name, trimmed and translated    2 the short name, translated
//   3 the group the caller passes               4 the value in the user's unit
//   5 that unit                                 6 the value in Wh, two decimals
// Columns 3 and 6 are shown only in the quality-check mode. The caller adds
// the records of the balance walk and sets the sums; when the window is
// first shown the key figures (coverage, efficiency, balance error) are
// added around the records and the flow list of the Sankey diagram is built
// from the rows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/bilanz/senkey.h"
#include "foundation/einheiten/einheiten.h"
#include "foundation/komponenten/ergrec.h"

constexpr int BilanzSpalten = 7;
// The column of the converted value.
constexpr int BilanzWertspalte = 4;

struct TBilanzZeile {
  std::array<std::string, BilanzSpalten> Zelle;
  double Wh = 0.0;  // the value of a record row [Wh]
};

class TBilanzTabelle {
 public:
  // The heading row with the translated headings of columns 0, 1, 2, 5, 6.
  TBilanzTabelle();

  // Loads the units table, writes "Anlage: " and the system name over
  // column 4 and zeroes the sums. A table that cannot be read raises
  // QuelException.
  void InitTabelle(const std::string& systemname, const std::string& einheitendatei);

  // A record's annual value into its row. A value of exactly 0 makes no
  // row. A record whose translated long name (letter case ignored) already
  // has a row adds its value into that row; a name with a trailing blank
  // never matches the trimmed names of the table, so it gets a row of its
  // own.
  // Kind 198 counts into SummeKollektorEin.
  void TrageEnergieEin(const Ergrec& ergebnis, int gruppe);
  // Two rows, the second with the heading in column 1 (the caller's
  // "Energiebilanz System").
  void FuegeUeberschriftEin(const std::string& text);

  // Eight rows of key figures before the records and nine of the balance
  // after them.
  void ErgaenzeKennzahlen();
  // The flow list of the diagram from the rows (names from column 1, the
  // translated long names the table shows, so that the diagram's labels
  // read as the table does; values from column 6): the inputs from the
  // left, the boiler's inputs, the collector loop's delivery and losses,
  // then what leaves the system.
  Flussliste BildeFlussliste() const;
  // Sorts the entries from `ab` on ascending by value, by exchanging each
  // entry with every later smaller one.
  static void SortiereEintraege(Flussliste& liste, size_t ab);
  // Every row with TAB between the cells, a cell quoted where it holds a
  // blank, a control character or a quote.
  std::vector<std::string> TabellenZeilen() const;

  void SetzeAnlagenname(const std::string& name) { m_anlagenname = name; }
  const std::string& Anlagenname() const { return m_anlagenname; }

  const std::vector<TBilanzZeile>& Zeilen() const { return m_zeilen; }
  // Magnitudes below 1e-7 count as nothing (energies as J).
  static bool IstNull(double wert) { return wert > -1e-7 && wert < 1e-7; }

  // Set by the caller [Wh].
  double SolarErbracht = 0.0;
  double ZentraleErbracht = 0.0;
  double SolarVerbrauch = 0.0;
  double Zugefuehrt = 0.0;
  double Abgefuehrt = 0.0;
  double Verluste = 0.0;
  double Energieinhalt = 0.0;
  // The kind-198 records handed in [Wh].
  double SummeKollektorEin = 0.0;

 private:
  // Columns 4 to 6 of the row: an energy [Wh] or a fraction, "--" for a
  // dashed value that is nothing.
  void setzeEnergie(TBilanzZeile& zeile, double wert, bool gestrichelt) const;
  void setzeAnteil(TBilanzZeile& zeile, double anteil, bool gestrichelt) const;

  std::vector<TBilanzZeile> m_zeilen;
  TEinheiten m_einheiten;
  std::string m_anlagenname;
};

// The sign of a balance kind in the table's column 0.
std::string BilanzVorzeichen(int kategorie);
