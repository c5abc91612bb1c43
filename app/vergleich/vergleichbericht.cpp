#include "app/vergleich/vergleichbericht.h"

#include <exception>

#include "foundation/berichte/berichtrahmen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* TypText = "LL_TEXT";
constexpr const char* TypBild = "LL_DRAWING";

}  // namespace

bool TVergleichPBObj::ZeigeBericht() {
  return ZeigeBerichtOhneTitelseite(m_projekt, "VariantenVergleich.lst", "VariantenVergleich.xml", "Vergleich",
                                    [this](TXMLReport& bericht) { SchreibeInhalt(bericht); });
}

void TVergleichPBObj::SchreibeInhalt(TXMLReport& bericht) const {
  bericht.NeueFeldergruppe("Tabelle");
  bericht.SchreibeZeile("Titel", _("Variantenvergleich"), TypText);
  SchreibeTabelle(bericht);
}

// The variants go two by two beside the captions: block b holds fields 2b
// and 2b + 1 of each line (variants 2b - 1 and 2b); a last block of one
// variant leaves its right-hand fields empty.
void TVergleichPBObj::SchreibeTabelle(TXMLReport& bericht) const {
  if (m_zeilen.empty()) return;
  std::vector<std::vector<std::string>> zeilen;
  for (const std::string& zeile : m_zeilen) zeilen.push_back(ZerlegeTabellenzeile(zeile));
  const int felder = static_cast<int>(zeilen[0].size());
  TBerichtSchreiber& schreiber = bericht.Schreiber();
  for (int block = 1; block <= felder / 2; ++block) {
    for (size_t j = 0; j < zeilen.size(); ++j) {
      const std::string name = j == 0 ? "Zwischentitel" : j == 2 ? "Bild" : "Wert";
      for (int feld : {1, 2 * block, 2 * block + 1}) {
        const std::vector<std::string>& zellen = zeilen[j];
        std::string wert = feld <= static_cast<int>(zellen.size()) ? zellen[static_cast<size_t>(feld - 1)] : "";
        if (feld == 1) {
          if (!wert.empty() && IstGrossgeschrieben(wert)) SchreibeDreierZeile(bericht, "Wert", " ");
          if (j == 1) schreiber.XMLZeileErgaenzen(name + "1", wert, TypText);
          else bericht.SchreibeZeile(name + "1", wert, TypText);
          continue;
        }
        const char* typ = TypText;
        if (j == 2) {
          const size_t variante = static_cast<size_t>(feld - 2);
          wert = m_bilder != nullptr && variante < m_bilder->size() ? (*m_bilder)[variante].Bilddatei : "";
          typ = TypBild;
        }
        schreiber.XMLZeileErgaenzen(name + (feld % 2 == 0 ? "2" : "3"), wert, typ);
      }
      if (j == 1) {
        SchreibeDreierZeile(bericht, "Zwischentitel", "");
        for (const char* wertname : {"Wert1", "Wert2", "Wert3"}) schreiber.XMLZeileErgaenzen(wertname, "", TypText);
      } else if (j == 2) {
        SchreibeDreierZeile(bericht, "Bild", "");
      }
    }
    SchreibeDreierZeile(bericht, "Wert", "");
  }
}

void TVergleichPBObj::SchreibeDreierZeile(TXMLReport& bericht, const std::string& name, std::string_view wert) {
  bericht.SchreibeZeile(name + "1", wert, TypText);
  bericht.Schreiber().XMLZeileErgaenzen(name + "2", wert, TypText);
  bericht.Schreiber().XMLZeileErgaenzen(name + "3", wert, TypText);
}

bool TVergleichPBObj::IstGrossgeschrieben(const std::string& text) { return text == Utf8Grossbuchstaben(text); }
