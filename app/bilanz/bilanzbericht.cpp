/*
 * Turns the lines of the balance table into the fields of a printed report. ZeigeBericht names the
 * layout and data file and hands SchreibeDaten over as a callback, which writes the table group
 * and then the picture group. The table, picture path and variant name must be set before.
 */
#include "app/bilanz/bilanzbericht.h"

#include <exception>
#include <filesystem>

#include "foundation/berichte/berichtrahmen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* TypText = "LL_TEXT";

}  // namespace

bool TBilanzPBObj::ZeigeBericht() {
  return ZeigeBerichtOhneTitelseite(m_projekt, "Bilanz.lst", "Bilanz.xml", m_variantenname,
                                    [this](TXMLReport& bericht) { SchreibeDaten(bericht); });
}

void TBilanzPBObj::SchreibeDaten(TXMLReport& bericht) const {
  bericht.NeueFeldergruppe("Tabelle");
  bericht.SchreibeZeile("Titel", _("Energiebilanz"), TypText);
  // The group (field 4) and the Wh value (field 7) stay out of print.
  for (size_t i = 0; i < m_zeilen.size(); ++i) {
    const std::string name = i == 0 ? "Zwischentitel" : "Wert";
    for (int n : {1, 2, 3, 5, 6}) {
      // The table lines carry quotes around cells with blanks; these are removed for print, as are
      // quotes within the text.
      std::string feld = ErsetzeAlle(LiesFeld(m_zeilen[i], n, '\t'), "\"", "");
      if (feld.empty()) feld = " ";
      // The first field opens a new line of the report, the other four are added to that same
      // line.
      if (n == 1) bericht.SchreibeZeile(name + "1", feld, TypText);
      else bericht.Schreiber().XMLZeileErgaenzen(name + std::to_string(n), feld, TypText);
    }
  }
  bericht.NeueFeldergruppe("Grafik");
  bericht.SchreibeZeile("SankeyTitel", _("Sankey-Diagramm"), TypText);
  std::error_code fehler;
  const bool bild = !m_bilddatei.empty() && std::filesystem::is_regular_file(m_bilddatei, fehler);
  // A missing picture is written as "-", so the field exists in either case.
  bericht.SchreibeZeile("Diagramm", bild ? m_bilddatei : std::string("-"), "LL_DRAWING");
}
