// eingabexmlelement.h: the generic element of the building input document,
// on which every typed element class of eingabexml.h is built.
//
// An element is a handle: a node of a pugixml document and a shared hold on
// the document, so any element keeps its document alive. A single child that
// is read or written but missing is created empty and appended as the last
// child; a value child counts as present when it exists and its text is not
// empty. Reading an integer, real or boolean that is not present or not a
// value of its kind raises EInitialization naming the element's path and
// its text; a text child reads as empty when missing.
//
// Reals are single precision, as the document stores them: read as float
// with either decimal separator, handed out as double, written in their
// shortest exact form with the user's decimal separator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

// A parsed document with the encoding and byte-order mark it was read with,
// which saving keeps. The parser drops the white space outside the root;
// for files in an 8-bit encoding the line breaks after the declaration and
// at the end are kept here, so that a document saved unchanged is the file
// it was read from.
struct TXMLDokument {
  pugi::xml_document xml;
  pugi::xml_encoding kodierung = pugi::encoding_utf8;
  bool bom = false;
  std::string nachDeklaration;
  std::string schluss;
};

class TXMLElement {
public:
  TXMLElement(std::shared_ptr<TXMLDokument> dokument, pugi::xml_node knoten);

  // The child of that tag, created empty and appended last when missing.
  TXMLElement Kind(std::string_view tag) const;
  // All children of that tag, in document order.
  std::vector<TXMLElement> Kinder(std::string_view tag) const;
  // True when the child exists and holds a non-empty text.
  bool HatWert(std::string_view tag) const;

  template <typename T> T Lies(std::string_view tag) const;
  template <typename T> void Schreibe(std::string_view tag, const T& wert) const;

  std::string Tag() const;
  std::string Text() const;
  // The tags from the root down to this element, repeated tags with their
  // index among their siblings of that tag: "Projekt/Raumverbund[1]/Raeume".
  std::string Pfad() const;

  // Writes the whole document to the file, with the declaration and the
  // encoding it was read with; raises EInitialization when it cannot.
  void SpeichereDokument(const std::string& dateiname) const;

  pugi::xml_node Knoten() const { return m_knoten; }
  const std::shared_ptr<TXMLDokument>& Dokument() const { return m_dokument; }

private:
  std::shared_ptr<TXMLDokument> m_dokument;
  pugi::xml_node m_knoten;
};

template <> std::string TXMLElement::Lies<std::string>(std::string_view tag) const;
template <> int32_t TXMLElement::Lies<int32_t>(std::string_view tag) const;
template <> double TXMLElement::Lies<double>(std::string_view tag) const;
template <> bool TXMLElement::Lies<bool>(std::string_view tag) const;
template <> void TXMLElement::Schreibe<std::string>(std::string_view tag, const std::string& wert) const;
template <> void TXMLElement::Schreibe<int32_t>(std::string_view tag, const int32_t& wert) const;
template <> void TXMLElement::Schreibe<double>(std::string_view tag, const double& wert) const;
template <> void TXMLElement::Schreibe<bool>(std::string_view tag, const bool& wert) const;

// The repeated children of one tag under a parent, as items of type T
// (an element class constructible from TXMLElement). Adding puts a new empty
// item after the parent's last child; inserting at i puts it before the i-th
// item; deleting removes the i-th item with everything it holds. An index
// outside 0 to Count() - 1 raises EInitialization naming the list.
class TXMLListenbasis {
public:
  TXMLListenbasis(TXMLElement eltern, std::string_view tag);
  int32_t Count() const;
  void Delete(int32_t index) const;

protected:
  TXMLElement element(int32_t index) const;
  TXMLElement neu() const;
  TXMLElement neuVor(int32_t index) const;

private:
  TXMLElement m_eltern;
  std::string m_tag;
};

template <typename T> class TXMLListe : public TXMLListenbasis {
public:
  using TXMLListenbasis::TXMLListenbasis;
  T Item(int32_t index) const { return T(element(index)); }
  T Add() const { return T(neu()); }
  T Insert(int32_t index) const { return T(neuVor(index)); }
};

// A list whose items are texts.
class TXMLString_List : public TXMLListenbasis {
public:
  using TXMLListenbasis::TXMLListenbasis;
  std::string Item(int32_t index) const;
  TXMLElement Add(const std::string& text) const;
  TXMLElement Insert(int32_t index, const std::string& text) const;
};

// Raises EInitialization: the text at `ort` (an element's path) is no value
// of the kind `art` ("Ganzzahl", "Zahl", "Wahrheitswert").
[[noreturn]] void KeinWertFehler(const std::string& ort, const std::string& text, const char* art);

// Parses a document (text as read from a file, in any encoding the parser
// detects) and returns its root; a document without element gets one named
// "Unknown". Raises EInitialization naming `name` and the parser's reason
// when the text is not well-formed.
TXMLElement LeseDokument(std::string_view inhalt, const std::string& name);
// Reads and parses a file; a missing file raises EInitialization naming it.
TXMLElement LadeDokument(const std::string& dateiname);
