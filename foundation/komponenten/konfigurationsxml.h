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
//
// A component applying its element reads its parameters from it: child
// elements "parameter" with the attribute "name" and the value as text,
//
//   <collector name="TFlachKollektor">
//     <parameter name="Eta0">0.8</parameter>
//     <parameter name="Iaml">100;99;97</parameter>
//   </collector>
//
// Each Lese... operation types one value, records a missing or malformed
// parameter under its dotted path (the "name" attributes from the "system"
// element, or the document's root element, down to the parameter:
// "A1.TFlachKollektor.Eta0") and removes every parameter it has read from
// the document and from the list of unread paths, so that what is left can
// be reported as unread. Numbers are written with '.'.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "foundation/kern/fehler.h"
#include "foundation/kern/shortstring.h"

// Error numbers of a malformed parameter.
enum TKonfigurationsfehler : int32_t {
  FehlerKeinBoolwert = 4002,
  FehlerKeinGanzzahlwert = 4003,
  FehlerKeinGleitkommawert = 4004,  // for an array with " Array index = " and the element's index
  FehlerArraygroesse = 4005,        // the text ends with the required count
};

// What reading a document found; owned by whoever creates the reader.
struct TReadingErrors {
  std::vector<std::string> Ungelesen;   // dotted paths not yet read, filled by the creator
  std::vector<std::string> Fehlend;     // dotted paths of missing (or empty) parameters
  std::vector<std::string> Fehlerhaft;  // dotted paths of malformed parameters
  std::vector<TErrorRec> Fehler;        // one per malformed parameter, in the same order
};

class TConfigurationReader {
public:
  // The caller keeps the document, and the error record when given, alive
  // while the reader is used. Without an error record the reader records
  // nothing but still removes what it reads.
  explicit TConfigurationReader(pugi::xml_node dokumentknoten, TReadingErrors* lesefehler = nullptr)
      : m_dokumentknoten(dokumentknoten), m_lesefehler(lesefehler) {}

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

  // The first parameter of the current element with that name (compared
  // exactly) when it holds a value. An empty parameter is marked read and,
  // like an absent one, gives an empty node.
  pugi::xml_node FindeParameter(std::string_view name);
  // Removes the parameter's path from the unread list and the parameter
  // from the current element.
  void MarkiereGelesen(pugi::xml_node parameter);
  // Records the current element's path + "." + name as missing.
  void MeldeFehlend(std::string_view name);
  // Records the parameter's path as malformed with an error record of the
  // number and the translated text, followed by `zusatz`.
  void MeldeFehler(pugi::xml_node parameter, int32_t nummer, std::string_view text, std::string_view zusatz = {});

  // Each reads the named parameter of the current element: a missing or
  // empty one is recorded as missing and leaves the value as it is; a
  // present one is marked read in every case.
  // "true"/"false" in any case, or a number (0 false, else true); else 4002
  // and the value stays.
  void LeseBool(std::string_view name, bool& wert);
  // A decimal integer with optional sign; else 4003 and the value stays.
  void LeseInteger(std::string_view name, int32_t& wert);
  // A number with '.'; else 4004, and the value becomes the number at the
  // start of the text (0 when there is none).
  void LeseFloat(std::string_view name, double& wert);
  // Exactly werte.size() numbers separated by ';': else 4005; the first
  // element that is no number gives 4004 with its index (from 0). The array
  // changes only when every element is read.
  void LeseFloatArray(std::string_view name, std::span<double> werte);
  // The value as it stands.
  void LeseString(std::string_view name, std::string& text);
  // The same, cut to the field.
  template <size_t N>
  void LeseShortString(std::string_view name, ShortString<N>& text) {
    std::string wert = text.str();
    LeseString(name, wert);
    text = wert;
  }
  // LeseFloat when the parameter is there; otherwise the default, and
  // nothing is recorded.
  void LeseFloatOptional(std::string_view name, double& wert, double vorgabe);
  // LeseFloat for a field of a packed record, which no reference may bind
  // to (gepackt.h): takes the field's value and returns what it is to hold.
  double LeseFloatWert(std::string_view name, double wert) {
    LeseFloat(name, wert);
    return wert;
  }

  // The dotted path of an element (see above); empty for a node that is no
  // element.
  std::string Pfad(pugi::xml_node knoten) const;

private:
  void leseFloat(pugi::xml_node parameter, double& wert);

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
  TReadingErrors* m_lesefehler = nullptr;
};

// Attribute access of the configuration documents.
struct XMLHelper {
  // The text of the node's attribute `name`; empty when it has none.
  static std::string Attribut(pugi::xml_node knoten, std::string_view name);
};

// Loads a configuration document. A file that cannot be read or is no
// well-formed XML raises QuelException naming the file, the reason and the
// position; the document is then empty.
void LadeKonfigurationsdokument(const std::string& datei, pugi::xml_document& dokument);
