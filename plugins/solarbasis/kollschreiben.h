// kollschreiben.h: two writers of report sections that the collector fields
// and solar circuits share.
//
// TKollSchreiben holds the values of a collector circuit's hydraulic and
// control section and writes its rows in a fixed layout; TSchreibeunterkompName
// writes a section with a title, a picture and one row that lists the names
// of sub-components. Both write through the caller's TBerichtSchreiber, so
// that "the current row" is the one the caller's section started last.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/berichte/berichtxml.h"
#include "foundation/komponenten/zeichnen.h"

// Use: set the values, then SchreibeVolumenstrom(true), SchreibeArmaturen
// when the circuit has a number of fittings, SchreibeWaermetraegerRegelung,
// and SchreibeAusschaltSpreizung (a heat exchanger in the primary circuit)
// or SchreibeAusschaltDifferenz.
class TKollSchreiben {
public:
  explicit TKollSchreiben(TBerichtSchreiber& schreiber) : m_schreiber(schreiber) {}

  // Adds a section to the report node and starts its title row: "Titel",
  // then "Bild" (LL_IMAGE) and "leer1" = ".". The picture is saved in the
  // temporary folder under a name of Bildname and the picture's own
  // (BerichtBilddatei), so that two circuits never share a file; without a
  // picture source, or when it cannot be saved, the value is "-". Returns
  // the section's row container.
  pugi::xml_node NeueGruppe();
  // The row container of the report node's last section.
  pugi::xml_node FelderKnoten() const;
  // The volume flow on the current row and a row of the specific volume
  // flow; with neueGruppe in a new section, else in the report node itself.
  void SchreibeVolumenstrom(bool neueGruppe);
  // A row with the number of uninsulated fittings.
  void SchreibeArmaturen();
  // The heat transfer medium and the pump control: on the current row, then
  // rows for the heat capacity and the switch-on difference.
  void SchreibeWaermetraegerRegelung();
  // The switch-off rule of a circuit with a heat exchanger in the primary
  // circuit: two rows.
  void SchreibeAusschaltSpreizung();
  // The switch-off difference: one row.
  void SchreibeAusschaltDifferenz();

  pugi::xml_node Berichtsknoten;      // where new sections go, or a row container
  std::string Titel;
  std::string Bildname;               // kind of picture, the start of its file name
  const TBild* Bildquelle = nullptr;  // the component's picture; none: no picture
  double Einschaltdifferenz = 0;      // [K]
  double Ausschaltdifferenz = 0;      // [K]
  double Glykolanteil = 0;            // share of glycol in the medium [-]
  int32_t AnzahlArmaturen = 0;        // uninsulated fittings
  double Waermekapazitaet = 0;        // specific heat capacity of the mixture [J/(kg K)]
  double Volumenstrom = 0;            // [l/h]
  double SpezVolumenstrom = 0;        // per collector area [l/(h m²)]

private:
  TBerichtSchreiber& m_schreiber;
};

// Use: set the report node, the picture (a file, or a picture source with
// its kind) and the subtitle, then the title (which writes the title row at
// once), add the names, Schreibe.
class TSchreibeunterkompName {
public:
  explicit TSchreibeunterkompName(TBerichtSchreiber& schreiber) : m_schreiber(schreiber) {}

  // Starts an empty list of names and writes a section with the title row:
  // "Titel", "Bild" (LL_IMAGE) and "leer1" = " ". "Bild" is the picture
  // source saved for the report (BerichtBilddatei of it and Bildname) when
  // one is set; else the picture file when it exists; else, or when saving
  // fails, "-".
  void SetTitel(const std::string& titel);
  // The component's picture, which SetTitel saves; nullptr: none.
  void SetBildquelle(const TBild* bild) { m_bildquelle = bild; }
  void AddName(const std::string& name);
  // Adds "Zwischentitel" = the subtitle and the names joined by ", " as
  // text with an empty value to the current row; no names give an empty text.
  void Schreibe();

  pugi::xml_node Berichtsknoten;
  std::string Bilddatei;  // full path
  std::string Bildname;   // kind of picture of the picture source, the start of its file name
  std::string Untertitel;

private:
  void SchreibeTitelUndBild();
  std::string bildwert() const;

  TBerichtSchreiber& m_schreiber;
  const TBild* m_bildquelle = nullptr;
  std::string m_titel;
  std::vector<std::string> m_namen;
};
