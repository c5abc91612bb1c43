// konfigurationsxml.h: walking a configuration document along the component
// tree, and the look-up of components that replace sub-components.
//
// The document describes the tree with elements carrying the attributes
// "name", "id" and "index"; below an element, "component" elements with the
// attribute "replacement-for" name a sub-component to be replaced and carry
// the replacement's name in "name":
//
//   <system name="A1">
//     <component replacement-for="Kessel" name="Gasbrennwertkessel"/>
//     <store name="Speicher" id="WW" index="2"> ... </store>
//   </system>
//
// A component steps into its element (Betreten), applies it when it exists,
// asks for each sub-component whether it is replaced (HatErsatz, LiesErsatz),
// recurses, and steps out again (Verlassen). The path is an XPath relative to
// the document node, one step per element entered, for example
// ./system[@name = "A1"]/store[@name = "Speicher" and @id = "WW" and @index = "2"];
// names and ids enter it as XPath variables, never as text of the query, so
// no quote in a name changes what is selected.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

class TConfigurationReader {
public:
  // The caller keeps the document alive while the reader is used.
  explicit TConfigurationReader(pugi::xml_node dokumentknoten) : m_dokumentknoten(dokumentknoten) {}

  // Selects the current node with the path (none when nothing matches).
  void Aktualisieren();
  // Whether the path selects a node; the current node is not changed.
  bool ElementVorhanden() const;
  // Steps into the element `elementname` with the attributes name, id (when
  // given or when an index is given) and index (when not 0), and selects it.
  void Betreten(const std::string& elementname, const std::string& name, int32_t index, const std::string& id);
  // Removes the last step, when there is one.
  void Verlassen();
  // Whether the current element names a replacement for the sub-component.
  bool HatErsatz(const std::string& name, const std::string& id, int32_t index);
  // The replacement's name; empty when there is none.
  std::string LiesErsatz(const std::string& name, const std::string& id, int32_t index);

  // The element selected by the last Aktualisieren, from which a component
  // reads what it applies to itself; empty when none.
  pugi::xml_node Knoten() const { return m_aktuell; }

private:
  struct TSchritt {
    bool Wurzel;  // the first step ".", the document node itself
    std::string Element, Name, Id;
    int32_t Index;
  };

  pugi::xml_node waehle() const;
  pugi::xml_attribute ersatz(const std::string& name, const std::string& id, int32_t index);

  pugi::xml_node m_dokumentknoten;
  pugi::xml_node m_aktuell;
  std::vector<TSchritt> m_pfad;
};

// Loads a configuration document. A file that cannot be read or is no
// well-formed XML raises QuelException naming the file, the reason and the
// position; the document is then empty.
void LadeKonfigurationsdokument(const std::string& datei, pugi::xml_document& dokument);
