// berichtxml.h: the row writers of the report XML.
//
// Every report reaches the report renderer as one XML document:
//
//   Projektbericht
//     Titelseite | Gruppe          (the title page at most once, first)
//       Bezeichner                 text = the group's name ("alles", "KopfFussZeile", ...)
//       Felder | Variablen         table rows, or rows that become report variables
//         Zeilen                   one row: attributes only
//
// A row carries one or more entries, each an attribute triple: "Name", "Wert",
// "Typ" for entry 0, "Name1", "Wert1", "Typ1" for entry 1, and so on. Readers
// (berichtzeilen.h) take the attributes by position, so the writers emit the
// three attributes of an entry together and the entries in ascending order;
// pugixml keeps attributes in the order they were appended. Every value is
// text, numbers already formatted; "Typ" names a field type ("LL_TEXT",
// "LL_BOOLEAN", "LL_DRAWING", ...).
//
// Every text of the program is UTF-8, so each writer takes UTF-8 text and
// there are no separate wide-text variants.
#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

// Writes the rows of one report section. It remembers the row it started last
// (the current row); the ...Ergaenzen operations add entries to that row. A
// component's SchreibeBericht or a report object keeps one writer for the rows
// it writes, so no row of another report can be continued by mistake.
class TBerichtSchreiber {
public:
  // Adds a row "Zeilen" with "Name", "Wert", "Typ" to the container and makes
  // it the current row, which it returns. Throws std::logic_error when the
  // container is no element, since the row would otherwise vanish unseen.
  pugi::xml_node XMLZeile(pugi::xml_node container, std::string_view name, std::string_view wert,
                          std::string_view typ);
  // Adds entry k to the current row, k = (attributes of the row) div 3:
  // "Name<k>", "Wert<k>", "Typ<k>" (no suffix for k = 0). Throws
  // std::logic_error when no row was started yet.
  void XMLZeileErgaenzen(std::string_view name, std::string_view wert, std::string_view typ);

  // A new row "text" = label, then the entry "wert" = value, both "LL_TEXT".
  void XMLTextWert(pugi::xml_node container, std::string_view text, std::string_view wert);
  // The entries "text" = label and "wert" = value ("LL_TEXT") on the current row.
  void XMLTextWertErgaenzen(std::string_view text, std::string_view wert);
  // A new row "text1" = label, then the entries "wert1" and "wert2", all "LL_TEXT".
  void XMLText1Wert1Wert2(pugi::xml_node container, std::string_view text, std::string_view wert1,
                          std::string_view wert2);
  // The entries "text1", "wert1", "wert2" ("LL_TEXT") on the current row.
  void XMLText1Wert1Wert2Ergaenzen(std::string_view text, std::string_view wert1, std::string_view wert2);

  // The current row; a null node before the first row.
  pugi::xml_node AktuelleZeile() const { return m_zeile; }

private:
  pugi::xml_node m_zeile;
};

// A component's section: adds "Gruppe" with "Bezeichner" "alles" and an empty
// "Felder" to the parent (the root "Projektbericht") and returns the "Felder"
// element as the container of the component's rows.
pugi::xml_node XMLGruppe(pugi::xml_node eltern);

// The value of spacing rows ("leer"): a freshly seeded random whole number
// from 0 to 99999 as text.
std::string ZufallsText();

// The system drawing exported for reports: the temporary working folder of
// TPfade plus "anlage.emf".
std::string Anlagenbilddatei();
