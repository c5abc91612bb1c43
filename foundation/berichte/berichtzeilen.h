// berichtzeilen.h: report rows read back from the report XML (berichtxml.h).
//
// The print driver hands every row to the report renderer and the HTML view
// shows one component's section; both first turn the "Zeilen" elements into
// TZeile objects in a TZeilenList. An entry is known by its full name, the
// group name, a point and the entry name ("KopfFussZeile.Projekttitel").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

// One "Zeilen" element: parallel lists of full names, values and type names;
// entry i is (Name(i), Wert(i), Typ(i)). Accessors with an index outside the
// entries throw std::out_of_range.
class TZeile {
public:
  explicit TZeile(std::string bezeichner = {}) : m_bezeichner(std::move(bezeichner)) {}

  void SetBezeichner(std::string bezeichner) { m_bezeichner = std::move(bezeichner); }
  void SetIstVariable(bool variable) { m_istVariable = variable; }
  // The setters store entry `index`; called with ascending indexes they append
  // one entry after the other. SetzeName stores group name + "." + name, with
  // the group name set at this moment.
  void SetzeName(int index, std::string_view name);
  void SetzeWert(int index, std::string_view wert);
  void SetzeTyp(int index, std::string_view typ);

  const std::string& Bezeichner() const { return m_bezeichner; }
  bool IstVariable() const { return m_istVariable; }  // from "Variablen", not "Felder"
  const std::string& Name(int index) const;
  const std::string& Wert(int index) const;
  const std::string& Typ(int index) const;
  // The renderer's field-type constant of the entry's type name, compared
  // exactly; any other name, "LL_IMAGE" and the empty one give the text type.
  int32_t LlTyp(int index) const;
  // The number of entries: the number of names.
  int Anzahl() const { return static_cast<int>(m_namen.size()); }

private:
  std::string m_bezeichner;
  std::vector<std::string> m_typen;
  std::vector<std::string> m_namen;
  std::vector<std::string> m_werte;
  bool m_istVariable = false;
};

// The report rows in document order; the list owns them.
class TZeilenList {
public:
  // Appends the row. A row without entries throws std::out_of_range and is
  // not added.
  void AddZeile(TZeile zeile);
  const TZeile& Zeile(int index) const { return m_zeilen.at(static_cast<std::size_t>(index)); }
  int Count() const { return static_cast<int>(m_zeilen.size()); }
  void Clear() { m_zeilen.clear(); }
  // The distinct group names of all rows in ascending byte order.
  std::vector<std::string> Bezeichnerliste() const;

private:
  std::vector<TZeile> m_zeilen;
};

// Which row containers to read: the HTML view shows table rows only, the
// print driver needs the variables as well.
enum class TZeilenAuswahl { NurFelder, FelderUndVariablen };

// Reads the rows below the root "Projektbericht" in document order. For each
// group (each child of the root) and each of its children: "Bezeichner" sets
// the current group name (empty when it has no text; a group without one
// keeps the name of the group before); the rows of "Felder" (and of
// "Variablen" when asked) become rows of that group, attribute i going to
// entry i div 3 as name, value or type name by i mod 3. A row whose attributes
// are no whole number of triples, or that has none, makes the document
// unusable: QuelException FehlerDatenBeschaedigt, and nothing is returned.
TZeilenList LiesZeilen(pugi::xml_node projektbericht, TZeilenAuswahl auswahl);
