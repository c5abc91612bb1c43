/*
 * Binds the roof result to a pugixml tree. Loading checks the size, the syntax and the root name
 * before a project is handed out; levels and areas then work directly on the nodes, so a setter
 * changes the tree that Speichere writes out. The accessors share a few helpers that find, count
 * or insert attributes and child elements. Values stay text in the tree, and only the module count
 * is converted, each time it is read or set.
 */
#include "foundation/dachplanung/pictavoxml.h"

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"

namespace {

// pugixml answers an empty node or a missing attribute with "", so no check for null is needed
// here.
std::string Attribut(pugi::xml_node knoten, const char* name) { return knoten.attribute(name).value(); }

void SetzeAttribut(pugi::xml_node knoten, const char* name, const std::string& wert) {
  pugi::xml_attribute a = knoten.attribute(name);
  // Appends only when the attribute is missing, so setting a value twice does not leave two
  // attributes of one name. On an empty node nothing is stored and no error is raised.
  if (!a) a = knoten.append_attribute(name);
  a.set_value(wert.c_str());
}

// The i-th child element of that name; an empty node when there is none.
pugi::xml_node Kind(pugi::xml_node eltern, const char* name, int32_t i) {
  // i counts down on each match: for i = 1 the first match lowers it to 0 and the second is
  // returned. Elements of other names are not counted.
  for (pugi::xml_node k = eltern.child(name); k; k = k.next_sibling(name))
    if (i-- == 0) return k;
  return {};
}

// The child elements of that name in order.
template <typename T>
std::vector<T> Kinder(pugi::xml_node eltern, const char* name) {
  std::vector<T> kinder;
  // Constructs each binding in place from its node, which also works with the explicit
  // constructors of the binding types.
  for (pugi::xml_node k = eltern.child(name); k; k = k.next_sibling(name)) kinder.emplace_back(k);
  return kinder;
}

int32_t AnzahlKinder(pugi::xml_node eltern, const char* name) {
  int32_t n = 0;
  for (pugi::xml_node k = eltern.child(name); k; k = k.next_sibling(name)) ++n;
  return n;
}

// Inserts before the i-th element of that name; when there is none, the new element goes after all
// children. With two levels, i = 1 puts it between them and i = 2 at the end.
pugi::xml_node FuegeKindEin(pugi::xml_node eltern, const char* name, int32_t i) {
  const pugi::xml_node vor = Kind(eltern, name, i);
  return vor ? eltern.insert_child_before(name, vor) : eltern.append_child(name);
}

}  // namespace

std::string TXMLPolygonType::Bezeichnung() const { return Attribut(m_knoten, "Bezeichnung"); }
void TXMLPolygonType::SetBezeichnung(const std::string& wert) { SetzeAttribut(m_knoten, "Bezeichnung", wert); }
std::string TXMLPolygonType::ModulID() const { return Attribut(m_knoten, "ModulID"); }
void TXMLPolygonType::SetModulID(const std::string& wert) { SetzeAttribut(m_knoten, "ModulID", wert); }
std::string TXMLPolygonType::ModulBezeichnung() const { return Attribut(m_knoten, "ModulBezeichnung"); }
void TXMLPolygonType::SetModulBezeichnung(const std::string& wert) {
  SetzeAttribut(m_knoten, "ModulBezeichnung", wert);
}

// Converted at each call, so a damaged count is noticed when it is read, not when the file is
// loaded. Surrounding spaces are ignored, but the message quotes the text as written.
int32_t TXMLPolygonType::ModulMenge() const {
  const std::string text = Attribut(m_knoten, "ModulMenge");
  int32_t wert = 0;
  if (!LiesGanzzahl(Trim(text), wert))
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "'%s' ist kein gUEltiger Integerwert", {text});
  return wert;
}

void TXMLPolygonType::SetModulMenge(int32_t wert) { SetzeAttribut(m_knoten, "ModulMenge", std::to_string(wert)); }
std::string TXMLPolygonType::Koordinaten() const { return Attribut(m_knoten, "Koordinaten"); }
void TXMLPolygonType::SetKoordinaten(const std::string& wert) { SetzeAttribut(m_knoten, "Koordinaten", wert); }
std::string TXMLPolygonType::ModulKoordinaten() const { return Attribut(m_knoten, "ModulKoordinaten"); }
void TXMLPolygonType::SetModulKoordinaten(const std::string& wert) {
  SetzeAttribut(m_knoten, "ModulKoordinaten", wert);
}

std::string TXMLEbeneType::Bezeichnung() const { return Attribut(m_knoten, "Bezeichnung"); }
void TXMLEbeneType::SetBezeichnung(const std::string& wert) { SetzeAttribut(m_knoten, "Bezeichnung", wert); }
std::string TXMLEbeneType::Neigung() const { return Attribut(m_knoten, "Neigung"); }
void TXMLEbeneType::SetNeigung(const std::string& wert) { SetzeAttribut(m_knoten, "Neigung", wert); }
int32_t TXMLEbeneType::Count() const { return AnzahlKinder(m_knoten, "Polygon"); }
TXMLPolygonType TXMLEbeneType::Polygon(int32_t i) const { return TXMLPolygonType(Kind(m_knoten, "Polygon", i)); }
std::vector<TXMLPolygonType> TXMLEbeneType::Polygone() const { return Kinder<TXMLPolygonType>(m_knoten, "Polygon"); }
TXMLPolygonType TXMLEbeneType::Add() { return TXMLPolygonType(m_knoten.append_child("Polygon")); }
TXMLPolygonType TXMLEbeneType::Insert(int32_t i) { return TXMLPolygonType(FuegeKindEin(m_knoten, "Polygon", i)); }

// The document is shared, so copies of a project work on one tree, and nodes already handed out
// stay valid when the project is copied or moved.
TXMLPROJECT::TXMLPROJECT() : m_dokument(std::make_shared<pugi::xml_document>()) {
  m_wurzel = m_dokument->append_child("PROJECT");
}

// The root is taken from the member, because the parameter has been moved from by then. This
// relies on m_dokument being declared before m_wurzel.
TXMLPROJECT::TXMLPROJECT(std::shared_ptr<pugi::xml_document> dokument)
    : m_dokument(std::move(dokument)), m_wurzel(m_dokument->document_element()) {}

std::string TXMLPROJECT::Bezeichnung() const { return Attribut(m_wurzel, "Bezeichnung"); }
void TXMLPROJECT::SetBezeichnung(const std::string& wert) { SetzeAttribut(m_wurzel, "Bezeichnung", wert); }
int32_t TXMLPROJECT::Count() const { return AnzahlKinder(m_wurzel, "Ebene"); }
TXMLEbeneType TXMLPROJECT::Ebene(int32_t i) const { return TXMLEbeneType(Kind(m_wurzel, "Ebene", i)); }
std::vector<TXMLEbeneType> TXMLPROJECT::Ebenen() const { return Kinder<TXMLEbeneType>(m_wurzel, "Ebene"); }
TXMLEbeneType TXMLPROJECT::Add() { return TXMLEbeneType(m_wurzel.append_child("Ebene")); }
TXMLEbeneType TXMLPROJECT::Insert(int32_t i) { return TXMLEbeneType(FuegeKindEin(m_wurzel, "Ebene", i)); }

bool TXMLPROJECT::Speichere(const std::string& datei) const {
  return m_dokument->save_file(datei.c_str(), "  ", pugi::format_default, pugi::encoding_utf8);
}

TXMLPROJECT LadePictavoProjekt(const std::string& datei) {
  const std::vector<uint8_t> inhalt = LeseDateiBytes(datei, GroessteErgebnisdatei);
  auto dokument = std::make_shared<pugi::xml_document>();
  // load_buffer parses its own copy of the bytes, so the tree does not depend on inhalt, which
  // ends with this function.
  const pugi::xml_parse_result ergebnis = dokument->load_buffer(inhalt.data(), inhalt.size());
  if (!ergebnis)
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden: %s",
                             {datei, ergebnis.description()});
  // The string_view compares the characters, where two plain char pointers would compare
  // addresses. Case counts: a root named "Project" is refused.
  if (std::string_view(dokument->document_element().name()) != "PROJECT")
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s ist kein Pictavo-Ergebnis", {datei});
  return TXMLPROJECT(std::move(dokument));
}
