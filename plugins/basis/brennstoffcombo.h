// brennstoffcombo.h: what the fuel choice of a component dialog shows: the
// fuels of the database (all, or those of the kept fuel's type) with their
// heating values, emission and price in four columns, and, when the kept
// fuel record no longer matches the database's fuel of its GUID, the kept
// fuel as an entry of its own with a hint. The dialog puts this into its
// multi-column combo box; nothing here needs a display.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/brennstoffe/brennstoffe.h"

// One line of the combo box.
struct TBrennstoffComboEintrag {
  // The translated name, "Hu = " and "Ho = " with the heating values,
  // "CO2 = " with the emission in the user's unit.
  std::array<std::string, 4> Spalten;
  std::string Preis;                    // PreisText, shown beside the columns
  const TBrennstoffObj* Brennstoff;     // owned by the builder's list
};

struct TBrennstoffComboInhalt {
  std::vector<TBrennstoffComboEintrag> Eintraege;
  std::array<int, 4> Spaltenbreiten{};  // [pixels]
  int Dropdownbreite = 0;               // [pixels]
  int Auswahl = -1;                     // index of the selected line; -1 without lines
};

class TBrennstoffComboboxBuilder {
public:
  // Loads the fuels (those of the record's type with `nurTyp`, else all) and
  // appends the record as an own fuel, under its translated name, when the
  // database's fuel of its GUID has other values. A record whose GUID the
  // database does not know is not appended.
  TBrennstoffComboboxBuilder(const TBrennstoffRecord& satz, bool nurTyp,
                             const TBrennstoffDataModule& datenmodul = TBrennstoffDataModule());

  // One line per fuel, in list order. Each column is as wide as its longest
  // text in characters times (schriftgroesse - 2) pixels, the drop-down as
  // all those texts together. Selected is the own fuel when it was
  // appended, else the fuel with the record's GUID, else the first line.
  // The heating values and emission are written in the user's units (the
  // units table is loaded; raises QuelException when it cannot be read).
  TBrennstoffComboInhalt fuelleComboBox(int schriftgroesse) const;
  // Whether the control that edits the own fuel is shown: only while the
  // own fuel was appended and the selected line is the last one.
  bool zeigeEigenenBrennstoff(int auswahl) const;
  // Whether the hint is shown: only when the own fuel was appended.
  bool zeigeHinweis() const { return m_eigenerAngehaengt; }
  static std::string Hinweistext();

  // The database's fuel with the record's GUID; nullptr when there is none.
  const TBrennstoffObj* Datenbankbrennstoff() const;
  const TBrennstoffListe& Brennstoffliste() const { return *m_liste; }
  bool EigenerBrennstoffAngehaengt() const { return m_eigenerAngehaengt; }

private:
  TBrennstoffRecord m_satz;
  std::unique_ptr<TBrennstoffListe> m_liste;
  bool m_eigenerAngehaengt = false;
};
