/*
 * Writes report rows into a pugixml tree as attribute triples. XMLZeile starts a row and keeps it
 * in m_zeile, and the Ergaenzen methods append to that row, so a row must be started before it is
 * continued. The methods for text and value rows are fixed sequences of these two calls.
 */
#include "foundation/berichte/berichtxml.h"

#include <cstddef>
#include <random>
#include <stdexcept>

#include "foundation/einstellungen/pfade.h"

namespace {

constexpr const char* TypText = "LL_TEXT";

void setzeAttribut(pugi::xml_node zeile, const std::string& name, std::string_view wert) {
  zeile.append_attribute(name.c_str()).set_value(wert.data(), wert.size());
}

// Appends entry k to the row: the triple Name<k>, Wert<k>, Typ<k> together.
void schreibeEintrag(pugi::xml_node zeile, std::string_view name, std::string_view wert, std::string_view typ) {
  // The index comes from the row itself, so no counter has to be kept: 3 attributes give k = 1 and
  // Name1, 6 give k = 2 and Name2.
  std::size_t attribute = 0;
  for (pugi::xml_attribute a = zeile.first_attribute(); a; a = a.next_attribute()) ++attribute;
  const std::size_t k = attribute / 3;
  const std::string suffix = k == 0 ? std::string() : std::to_string(k);
  setzeAttribut(zeile, "Name" + suffix, name);
  setzeAttribut(zeile, "Wert" + suffix, wert);
  setzeAttribut(zeile, "Typ" + suffix, typ);
}

}  // namespace

pugi::xml_node TBerichtSchreiber::XMLZeile(pugi::xml_node container, std::string_view name, std::string_view wert,
                                           std::string_view typ) {
  // The check stands before the change to m_zeile, so after a throw the previous row is still
  // current. A document node is refused as well.
  if (container.type() != pugi::node_element)
    throw std::logic_error("XMLZeile: the row container is no XML element");
  m_zeile = container.append_child("Zeilen");
  schreibeEintrag(m_zeile, name, wert, typ);
  return m_zeile;
}

void TBerichtSchreiber::XMLZeileErgaenzen(std::string_view name, std::string_view wert, std::string_view typ) {
  if (!m_zeile) throw std::logic_error("XMLZeileErgaenzen: no row has been started");
  schreibeEintrag(m_zeile, name, wert, typ);
}

void TBerichtSchreiber::XMLTextWert(pugi::xml_node container, std::string_view text, std::string_view wert) {
  XMLZeile(container, "text", text, TypText);
  XMLZeileErgaenzen("wert", wert, TypText);
}

void TBerichtSchreiber::XMLTextWertErgaenzen(std::string_view text, std::string_view wert) {
  XMLZeileErgaenzen("text", text, TypText);
  XMLZeileErgaenzen("wert", wert, TypText);
}

void TBerichtSchreiber::XMLText1Wert1Wert2(pugi::xml_node container, std::string_view text,
                                           std::string_view wert1, std::string_view wert2) {
  XMLZeile(container, "text1", text, TypText);
  XMLZeileErgaenzen("wert1", wert1, TypText);
  XMLZeileErgaenzen("wert2", wert2, TypText);
}

// After XMLText1Wert1Wert2 the row holds entries 0 to 2, so this adds entries 3 to 5, from Name3
// to Typ5.
void TBerichtSchreiber::XMLText1Wert1Wert2Ergaenzen(std::string_view text, std::string_view wert1,
                                                    std::string_view wert2) {
  XMLZeileErgaenzen("text1", text, TypText);
  XMLZeileErgaenzen("wert1", wert1, TypText);
  XMLZeileErgaenzen("wert2", wert2, TypText);
}

// A null parent gives a null node back without an error; the first XMLZeile on it then throws.
pugi::xml_node XMLGruppe(pugi::xml_node eltern) {
  pugi::xml_node gruppe = eltern.append_child("Gruppe");
  gruppe.append_child("Bezeichner").text().set("alles");
  return gruppe.append_child("Felder");
}

std::string ZufallsText() {
  // Each call seeds its own generator, and two calls can return the same number, so the text is no
  // unique key.
  std::mt19937 zufall(std::random_device{}());
  return std::to_string(std::uniform_int_distribution<int>(0, 99999)(zufall));
}

// Temppfad has to end in a separator, as none is added here.
std::string Anlagenbilddatei() { return Pfade().Temppfad + "anlage.emf"; }
