// pictavoxml.h: the roof result that Pictavo writes, bound over pugixml.
//
//   <PROJECT Bezeichnung>
//     <Ebene Bezeichnung Neigung>              roof levels, in order
//       <Polygon Bezeichnung ModulID ModulBezeichnung ModulMenge
//                Koordinaten ModulKoordinaten/>  module areas, in order
//
// The bindings are views on the nodes of a document that TXMLPROJECT holds;
// a level or area stays valid as long as a project sharing that document
// lives. Missing attributes read as empty texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

// One module area.
class TXMLPolygonType {
 public:
  explicit TXMLPolygonType(pugi::xml_node knoten) : m_knoten(knoten) {}

  std::string Bezeichnung() const;
  void SetBezeichnung(const std::string& wert);
  // The module type, a number as text.
  std::string ModulID() const;
  void SetModulID(const std::string& wert);
  std::string ModulBezeichnung() const;
  void SetModulBezeichnung(const std::string& wert);
  // The number of modules; a text that is no whole 32-bit number raises
  // QuelException.
  int32_t ModulMenge() const;
  void SetModulMenge(int32_t wert);
  std::string Koordinaten() const;
  void SetKoordinaten(const std::string& wert);
  std::string ModulKoordinaten() const;
  void SetModulKoordinaten(const std::string& wert);

 private:
  pugi::xml_node m_knoten;
};

// One roof level and its module areas.
class TXMLEbeneType {
 public:
  explicit TXMLEbeneType(pugi::xml_node knoten) : m_knoten(knoten) {}

  std::string Bezeichnung() const;
  void SetBezeichnung(const std::string& wert);
  // The tilt as written: a number followed by a unit character ("30°").
  std::string Neigung() const;
  void SetNeigung(const std::string& wert);

  int32_t Count() const;
  // Area i (from 0); i must be below Count().
  TXMLPolygonType Polygon(int32_t i) const;
  // All areas in order, found in one pass (Polygon(i) walks from the first).
  std::vector<TXMLPolygonType> Polygone() const;
  TXMLPolygonType Add();
  // A new area before area i (at the end for i = Count()).
  TXMLPolygonType Insert(int32_t i);

 private:
  pugi::xml_node m_knoten;
};

// The whole roof result: its document and the root element "PROJECT".
class TXMLPROJECT {
 public:
  // A new document holding an empty "PROJECT".
  TXMLPROJECT();

  std::string Bezeichnung() const;
  void SetBezeichnung(const std::string& wert);

  int32_t Count() const;
  // Level i (from 0); i must be below Count().
  TXMLEbeneType Ebene(int32_t i) const;
  // All levels in order, found in one pass (Ebene(i) walks from the first).
  std::vector<TXMLEbeneType> Ebenen() const;
  TXMLEbeneType Add();
  // A new level before level i (at the end for i = Count()).
  TXMLEbeneType Insert(int32_t i);

  // Writes the document as UTF-8; false when the file cannot be written.
  bool Speichere(const std::string& datei) const;

 private:
  friend TXMLPROJECT LadePictavoProjekt(const std::string& datei);
  explicit TXMLPROJECT(std::shared_ptr<pugi::xml_document> dokument);

  std::shared_ptr<pugi::xml_document> m_dokument;
  pugi::xml_node m_wurzel;
};

// The largest roof result that is read, far above what Pictavo writes for
// any roof [bytes].
inline constexpr size_t GroessteErgebnisdatei = 16 << 20;

// Loads the file and binds its root element. A file that cannot be read, is
// larger than GroessteErgebnisdatei (refused once that much was read), is no
// well-formed XML or has another root element raises QuelException naming
// the file.
TXMLPROJECT LadePictavoProjekt(const std::string& datei);
