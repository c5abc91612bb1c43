// bilanzbericht.h: the printed energy balance.
//
// TBilanzPBObj writes the balance table and the Sankey picture as the
// report XML "Bilanz.xml" in the temporary working folder, without title
// page, with the header/footer group, a group "Tabelle" (the title row
// "Titel", the heading line as "Zwischentitel1" ... and every further line
// as "Wert1" ...: sign, name, short name, value and unit) and a group
// "Grafik" ("SankeyTitel" and the picture "Diagramm"), drawn with the layout
// "Reports/Bilanz.lst"; the data file is deleted once the report was shown.
#pragma once

#include <string>
#include <utility>
#include <vector>

class Projekt;
class TXMLReport;

class TBilanzPBObj {
 public:
  // The project must outlive the object.
  explicit TBilanzPBObj(const Projekt& projekt) : m_projekt(projekt) {}

  void SetBilddatei(std::string pfad) { m_bilddatei = std::move(pfad); }
  // The table's lines, TAB between the cells (TBilanzTabelle::TabellenZeilen).
  void SetTabelle(std::vector<std::string> zeilen) { m_zeilen = std::move(zeilen); }
  void SetVariantenname(std::string name) { m_variantenname = std::move(name); }

  // Writes the data file and hands it to the report display. When the frame
  // or the data cannot be written, shows "Der Projektbericht kann nicht
  // gestartet werden." and returns false.
  bool ZeigeBericht();
  // The groups "Tabelle" and "Grafik" into the report.
  void SchreibeDaten(TXMLReport& bericht) const;

 private:
  const Projekt& m_projekt;
  std::string m_bilddatei;
  std::vector<std::string> m_zeilen;
  std::string m_variantenname;
};
