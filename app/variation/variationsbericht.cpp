#include "app/variation/variationsbericht.h"

#include <exception>
#include <filesystem>

#include "foundation/berichte/berichtrahmen.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* TypText = "LL_TEXT";

}  // namespace

bool TVariationsPBObj::ZeigeBericht() {
  TXMLReport bericht(m_projekt);
  bericht.SetProjektdatei(MitPfadtrenner(Pfade().Programmpfad) + "Reports/Variationsbericht.lst");
  bericht.SetXmlDatei(MitPfadtrenner(Pfade().Temppfad) + "Variation.xml");
  bericht.SetVariantenname(m_variantenname);
  bericht.SetOhneTitelseite(true);
  if (!bericht.ErzeugeRahmen() || !SchreibeInhalt(bericht)) {
    ZeigeNachricht(_("Der Projektbericht kann nicht gestartet werden."));
    return false;
  }
  bericht.ZeigeBericht(true);
  return true;
}

bool TVariationsPBObj::SchreibeInhalt(TXMLReport& bericht) const {
  try {
    SchreibeTabelle(bericht);
    SchreibeDiagramm(bericht);
    return bericht.Speichere();
  } catch (const std::exception&) {
    return false;
  }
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
