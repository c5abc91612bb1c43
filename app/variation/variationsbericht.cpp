#include "app/variation/variationsbericht.h"

#include <exception>
#include <filesystem>

#include "foundation/berichte/berichtrahmen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* TypText = "LL_TEXT";

}  // namespace

bool TVariationsPBObj::ZeigeBericht() {
  return ZeigeBerichtOhneTitelseite(m_projekt, "Variationsbericht.lst", "Variation.xml", m_variantenname,
                                    [this](TXMLReport& bericht) { SchreibeInhalt(bericht); });
}

void TVariationsPBObj::SchreibeInhalt(TXMLReport& bericht) const {
  SchreibeTabelle(bericht);
  SchreibeDiagramm(bericht);
}

void TVariationsPBObj::SchreibeTabelle(TXMLReport& bericht) const {
  bericht.NeueFeldergruppe("Tabelle");
  bericht.SchreibeZeile("Titel", _("Variationsrechnung"), TypText);
  for (size_t i = 0; i < m_tabelle.size(); ++i) {
    const std::string name = i == 0 ? "Zwischentitel" : "Wert";
    for (int n = 1; n <= 6; ++n) {
      std::string feld = ErsetzeAlle(LiesFeld(m_tabelle[i], n, '\t'), "\"", "");
      if (feld.empty()) feld = " ";
      // The second line goes into the row of the first.
      if (n == 1 && i != 1) bericht.SchreibeZeile(name + "1", feld, TypText);
      else bericht.Schreiber().XMLZeileErgaenzen(name + std::to_string(n), feld, TypText);
    }
  }
}

void TVariationsPBObj::SchreibeDiagramm(TXMLReport& bericht) const {
  bericht.NeueFeldergruppe("Grafik");
  std::error_code fehler;
  const bool bild = !m_grafikdatei.empty() && std::filesystem::is_regular_file(m_grafikdatei, fehler);
  bericht.SchreibeZeile("Diagramm", bild ? m_grafikdatei : std::string("-"), "LL_DRAWING");
}
