#include "foundation/berichte/berichtzeilen.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "foundation/kern/fehler.h"

namespace {

// The renderer's field-type constants by type name.
struct TFeldtyp {
  std::string_view name;
  int32_t wert;
};
constexpr int32_t LlText = 0x10000000;
constexpr TFeldtyp Feldtypen[] = {
    {"LL_TEXT", LlText},
    {"LL_NUMERIC", 0x08000000},
    {"LL_NUMERIC_LOCALIZED", 0x08000001},
    {"LL_DATE", 0x04000000},
    {"LL_DATE_OLE", 0x04000002},
    {"LL_DATE_MS", 0x04000002},
    {"LL_DATE_VFOXPRO", 0x04000003},
    {"LL_DATE_DMY", 0x04000004},
    {"LL_DATE_MDY", 0x04000005},
    {"LL_DATE_YMD", 0x04000006},
    {"LL_DATE_YYYYMMDD", 0x04000007},
    {"LL_DATE_LOCALIZED", 0x04000008},
    {"LL_BOOLEAN", 0x02000000},
    {"LL_RTF", 0x01000000},
    {"LL_HTML", 0x00800000},
    {"LL_DRAWING", 0x20000000},
    {"LL_DRAWING_HMETA", 0x20000001},
    {"LL_DRAWING_USEROBJ", 0x20000002},
    {"LL_DRAWING_USEROBJ_DLG", 0x20000003},
    {"LL_DRAWING_HBITMAP", 0x20000004},
    {"LL_DRAWING_HICON", 0x20000005},
    {"LL_DRAWING_HEMETA", 0x20000006},
    {"LL_BARCODE", 0x40000000},
};

// Stores the text as entry `index` of the list, growing the list as needed.
void setze(std::vector<std::string>& liste, int index, std::string text) {
  if (index < 0) throw std::out_of_range("report row: negative entry index");
  const auto i = static_cast<std::size_t>(index);
  if (i >= liste.size()) liste.resize(i + 1);
  liste[i] = std::move(text);
}

const std::string& eintrag(const std::vector<std::string>& liste, int index) {
  if (index < 0) throw std::out_of_range("report row: negative entry index");
  return liste.at(static_cast<std::size_t>(index));
}

std::size_t anzahlAttribute(pugi::xml_node zeile) {
  std::size_t anzahl = 0;
  for (pugi::xml_attribute a = zeile.first_attribute(); a; a = a.next_attribute()) ++anzahl;
  return anzahl;
}

// One row of a container: attribute i goes to entry i div 3.
TZeile liesZeile(pugi::xml_node element, const std::string& bezeichner, bool variable, int zeilennummer) {
  const std::size_t attribute = anzahlAttribute(element);
  if (attribute == 0 || attribute % 3 != 0)
    throw QuelException::Fmt(FehlerDatenBeschaedigt,
                             "Die Zeile %d der Gruppe \"%s\" im Projektbericht hat %d Attribute; erwartet werden "
                             "vollstaEndige Tripel aus Name, Wert und Typ",
                             {zeilennummer, bezeichner, attribute});
  TZeile zeile(bezeichner);
  zeile.SetIstVariable(variable);
  int i = 0;
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute(), ++i) {
    switch (i % 3) {
      case 0: zeile.SetzeName(i / 3, a.value()); break;
      case 1: zeile.SetzeWert(i / 3, a.value()); break;
      default: zeile.SetzeTyp(i / 3, a.value()); break;
    }
  }
  return zeile;
}

}  // namespace

void TZeile::SetzeName(int index, std::string_view name) {
  std::string voll = m_bezeichner;
  voll += '.';
  voll += name;
  setze(m_namen, index, std::move(voll));
}

void TZeile::SetzeWert(int index, std::string_view wert) { setze(m_werte, index, std::string(wert)); }
void TZeile::SetzeTyp(int index, std::string_view typ) { setze(m_typen, index, std::string(typ)); }

const std::string& TZeile::Name(int index) const { return eintrag(m_namen, index); }
const std::string& TZeile::Wert(int index) const { return eintrag(m_werte, index); }
const std::string& TZeile::Typ(int index) const { return eintrag(m_typen, index); }

int32_t TZeile::LlTyp(int index) const {
  const std::string& typ = Typ(index);
  for (const TFeldtyp& f : Feldtypen)
    if (f.name == typ) return f.wert;
  return LlText;
}

void TZeilenList::AddZeile(TZeile zeile) {
  if (zeile.Anzahl() == 0) throw std::out_of_range("report row without entries");
  m_zeilen.push_back(std::move(zeile));
}

std::vector<std::string> TZeilenList::Bezeichnerliste() const {
  std::vector<std::string> namen;
  namen.reserve(m_zeilen.size());
  for (const TZeile& z : m_zeilen) namen.push_back(z.Bezeichner());
  std::sort(namen.begin(), namen.end());
  namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
  return namen;
}

TZeilenList LiesZeilen(pugi::xml_node projektbericht, TZeilenAuswahl auswahl) {
  TZeilenList liste;
  std::string bezeichner;
  for (pugi::xml_node gruppe : projektbericht.children()) {
    for (pugi::xml_node kind : gruppe.children()) {
      const std::string_view art = kind.name();
      if (art == "Bezeichner") {
        bezeichner = kind.text().get();
        continue;
      }
      const bool variablen = art == "Variablen";
      if (art != "Felder" && !(variablen && auswahl == TZeilenAuswahl::FelderUndVariablen)) continue;
      int zeilennummer = 0;
      for (pugi::xml_node element : kind.children()) {
        if (element.type() != pugi::node_element) continue;
        liste.AddZeile(liesZeile(element, bezeichner, variablen, ++zeilennummer));
      }
    }
  }
  return liste;
}
