// wirtschaftlichkeitsbericht.h: the economy report of a system.
//
// TEconomyPBObj writes the figures that the last economy calculation
// (wirtschaftlichkeit.h) left in a copy of the system's data block as a
// table of labelled values: the report XML "Economy.xml" in the temporary
// working folder, without title page, with the header/footer group and one
// group "Tabelle", drawn with the layout "Reports/Economy.lst". Apart from
// the own capital it computes nothing.
//
// The table's rows carry the entries "Text" and "Wert" (a labelled value),
// "Titel", "Zwischentitel" (a section heading, with the section's first
// labelled value on the same row), and "TextF"/"WertF" (the results at the
// end); every entry is "LL_TEXT". Values are written in the user's display
// units and number format, money with the currency of the user's locale.
#pragma once

#include <string>

#include "foundation/anlagen/systemblock.h"
#include "foundation/einheiten/einheiten.h"

class Projekt;
class TXMLReport;

class TEconomyPBObj {
 public:
  // Loads the user's units table; a table that cannot be read raises
  // QuelException. The project must outlive the object.
  explicit TEconomyPBObj(const Projekt& projekt);

  // The system's designation, the report's variant name.
  void SetTitel(std::string titel) { m_titel = std::move(titel); }
  // Copies the whole block.
  void SetDaten(const TSystemdaten& block) { m_daten = block; }

  // Writes the data file and hands it to the report display. When the
  // document cannot be written or saved, shows "Der Projektbericht kann
  // nicht gestartet werden.", shows no report and returns false.
  bool Start();

 private:
  // The rows of the group "Tabelle", into the frame's current container.
  void schreibeTabelle(TXMLReport& bericht) const;
  // The base value in the user's chosen unit of the quantity with two
  // decimals; `einheit` gets the unit's untranslated name.
  std::string inAnzeigeeinheit(double wert, const char* groesse, std::string& einheit) const;
  // The same followed by a blank and the unit.
  std::string energie(double wert) const;

  const Projekt& m_projekt;
  std::string m_titel;
  TSystemdaten m_daten{};
  TEinheiten m_einheiten;
};
