/*
 * Prepares the lines, column widths and preselection of a fuel combo box. The constructor loads
 * the list and decides once whether the kept record is appended as its last entry; fuelleComboBox
 * and zeigeEigenenBrennstoff both rely on that position. The returned lines point into the
 * builder's list, so the builder has to outlive them.
 */
#include "plugins/basis/brennstoffcombo.h"

#include <algorithm>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/brennstoffauswahl.h"

namespace {

// The number of characters of a UTF-8 text.
int zeichen(const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    // Bytes of the form 10xxxxxx continue a character and are skipped: the two bytes C3 B6 of an o
    // umlaut count as one.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

TBrennstoffComboboxBuilder::TBrennstoffComboboxBuilder(const TBrennstoffRecord& satz, bool nurTyp,
                                                       const TBrennstoffDataModule& datenmodul)
    : m_satz(satz),
      m_liste(nurTyp ? BrennstoffeDesTyps(datenmodul, satz.Brennstofftyp) : datenmodul.Brennstoffliste()) {
  const TBrennstoffObj* datenbank = m_liste->SucheGuid(m_satz.Guid.str());
  if (datenbank == nullptr) return;
  auto eigener = std::make_unique<TBrennstoffObj>();
  BrennstoffAusRecord(*eigener, m_satz);
  if (BrennstoffGleich(*eigener, datenbank)) return;
  SetzeEinheitentext(datenmodul, *eigener);
  // The name is taken in a step of its own, because eigener is given away in the call below and
  // the evaluation order of arguments is not fixed.
  std::string name = Uebersetze(eigener->Bezeichnung);
  m_liste->Hinzu(std::move(name), std::move(eigener));
  m_eigenerAngehaengt = true;
}

TBrennstoffComboInhalt TBrennstoffComboboxBuilder::fuelleComboBox(int schriftgroesse) const {
  TBrennstoffComboInhalt inhalt;
  std::array<int, 4> laengste{};
  for (int i = 0; i < m_liste->Anzahl(); ++i) {
    const TBrennstoffObj& b = *m_liste->GetBrennstoff(i);
    TBrennstoffComboEintrag eintrag{{Uebersetze(b.Bezeichnung), "Hu = " + FormatiereHeizwert(b),
                                     "Ho = " + FormatiereBrennwert(b),
                                     "CO2 = " + WertMitEinheit("Co2gProkJ", -1, b.CO2Faktor())},
                                    PreisText(b), &b};
    for (size_t s = 0; s < laengste.size(); ++s) laengste[s] = std::max(laengste[s], zeichen(eintrag.Spalten[s]));
    inhalt.Eintraege.push_back(std::move(eintrag));
  }
  // At font size 10 a character counts as 8 pixels, so a longest text of 20 characters gives a
  // column of 160.
  const int zeichenbreite = schriftgroesse - 2;
  for (size_t s = 0; s < laengste.size(); ++s) {
    inhalt.Spaltenbreiten[s] = laengste[s] * zeichenbreite;
    inhalt.Dropdownbreite += inhalt.Spaltenbreiten[s];
  }

  if (inhalt.Eintraege.empty()) return inhalt;
  inhalt.Auswahl = 0;
  if (m_eigenerAngehaengt) {
    // The own fuel has the same GUID as the database's fuel, so it is selected by its place at the
    // end and not by a search.
    inhalt.Auswahl = m_liste->Anzahl() - 1;
  } else if (const TBrennstoffObj* datenbank = Datenbankbrennstoff()) {
    for (int i = 0; i < m_liste->Anzahl(); ++i)
      if (m_liste->GetBrennstoff(i) == datenbank) inhalt.Auswahl = i;
  }
  return inhalt;
}

bool TBrennstoffComboboxBuilder::zeigeEigenenBrennstoff(int auswahl) const {
  return m_eigenerAngehaengt && auswahl == m_liste->Anzahl() - 1;
}

std::string TBrennstoffComboboxBuilder::Hinweistext() {
  return _("Der gewaEhlte PrimaErenergietraEger stimmt nicht mit dem der Datenbank uEberein");
}

const TBrennstoffObj* TBrennstoffComboboxBuilder::Datenbankbrennstoff() const {
  return m_liste->SucheGuid(m_satz.Guid.str());
}
