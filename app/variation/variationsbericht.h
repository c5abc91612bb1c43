// variationsbericht.h: the printed parameter variation.
//
// TVariationsPBObj writes the results table and the chart picture as the
// report XML "Variation.xml" in the temporary working folder, without title
// page: a group "Tabelle" (the title row "Titel"; the table's first line as
// "Zwischentitel1".."6" with its second line as "Wert1".."6" in the same
// row; every further line a row "Wert1".."6"; field 1 is the row number, an
// empty or missing field " ") and a group "Grafik" (the picture
// "Diagramm", "-" without one), drawn with the layout
// "Reports/Variationsbericht.lst"; the data file is deleted once the report
// was shown.
#pragma once

#include <string>
#include <utility>
#include <vector>

class Projekt;
class TXMLReport;

class TVariationsPBObj {
 public:
  // The project must outlive the object.
  explicit TVariationsPBObj(const Projekt& projekt) : m_projekt(projekt) {}

  void SetGrafikdatei(std::string pfad) { m_grafikdatei = std::move(pfad); }
  // The table's lines, TAB between the cells.
  void SetTabelle(std::vector<std::string> zeilen) { m_tabelle = std::move(zeilen); }
  void SetVariantenname(std::string name) { m_variantenname = std::move(name); }

  // Writes the data file and hands it to the report display; when the frame
  // or the data cannot be written, "Der Projektbericht kann nicht gestartet
  // werden." and false.
  bool ZeigeBericht();
  // Both groups into the report.
  void SchreibeInhalt(TXMLReport& bericht) const;

 private:
  void SchreibeTabelle(TXMLReport& bericht) const;
  void SchreibeDiagramm(TXMLReport& bericht) const;

  const Projekt& m_projekt;
  std::string m_grafikdatei;
  std::vector<std::string> m_tabelle;
  std::string m_variantenname;
};
