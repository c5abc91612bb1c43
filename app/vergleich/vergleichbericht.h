// vergleichbericht.h: the printed variant comparison.
//
// TVergleichPBObj writes the comparison table as the report XML
// "VariantenVergleich.xml" in the temporary working folder, without title
// page, with the header/footer group and a group "Tabelle": the title row
// "Titel", then the variants in blocks of two, each block with its heading
// rows ("Zwischentitel1" .. "3": captions and variant names, with the system
// types as "Wert1" .. "3"), the scheme pictures ("Bild1" .. "3") and one
// row "Wert1" .. "3" per shown line, a spacer row before each heading. The
// layout "Reports/VariantenVergleich.lst" draws it; the data file is
// deleted once the report was shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/vergleich/vergleichstabelle.h"

class Projekt;
class TXMLReport;

class TVergleichPBObj {
 public:
  // The project must outlive the object.
  explicit TVergleichPBObj(const Projekt& projekt) : m_projekt(projekt) {}

  // The table text (TVergleichsTabelle::TabellenText), one line per item.
  void SetTabelle(std::vector<std::string> zeilen) { m_zeilen = std::move(zeilen); }
  // The chosen variants, for their pictures; must outlive the object.
  void SetBilder(const TVergleichsliste& liste) { m_bilder = &liste; }

  // Writes the data file and hands it to the report display. When the frame
  // or the content cannot be written, shows "Der Projektbericht kann nicht
  // gestartet werden." and returns false.
  bool ZeigeBericht();
  // The group "Tabelle" into the report.
  void SchreibeInhalt(TXMLReport& bericht) const;
  void SchreibeTabelle(TXMLReport& bericht) const;
  // A new row name + "1" with name + "2" and name + "3", all of that value.
  static void SchreibeDreierZeile(TXMLReport& bericht, const std::string& name, std::string_view wert);
  // A heading: a text equal to its upper-case form.
  static bool IstGrossgeschrieben(const std::string& text);

 private:
  const Projekt& m_projekt;
  std::vector<std::string> m_zeilen;
  const TVergleichsliste* m_bilder = nullptr;
};
