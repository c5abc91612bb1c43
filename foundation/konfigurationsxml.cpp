#include "foundation/konfigurationsxml.h"

#include <filesystem>
#include <system_error>

#include "foundation/fehler.h"

namespace {

// Configuration documents are small; a file far beyond that is refused
// before the parser allocates it.
constexpr std::uintmax_t MaxDateiGroesse = 16u << 20;

bool istNamensanfang(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }

// An element name is the only part of a step that stands in the query text,
// so it must be a plain XML name (no prefix): anything else selects nothing.
bool istElementname(const std::string& name) {
  if (name.empty() || !istNamensanfang(static_cast<unsigned char>(name[0]))) return false;
  for (unsigned char c : name)
    if (!(istNamensanfang(c) || (c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
  return true;
}

// The attribute test of a step with the variables of step k: by name; by
// name and id; by name, id and index. The index is compared as text.
std::string bedingung(const char* namensattribut, const std::string& name, const std::string& id, int32_t index,
                      const std::string& k, pugi::xpath_variable_set& variablen) {
  variablen.set(("n" + k).c_str(), name.c_str());
  std::string text = std::string("[@") + namensattribut + " = $n" + k;
  if (index == 0 && id.empty()) return text + "]";
  variablen.set(("i" + k).c_str(), id.c_str());
  text += " and @id = $i" + k;
  if (index == 0) return text + "]";
  variablen.set(("x" + k).c_str(), std::to_string(index).c_str());
  return text + " and @index = $x" + k + "]";
}

// The parser takes several top-level elements, text beside them, or none at
// all; a well-formed document has one element at the top and nothing but
// declarations, comments and processing instructions around it.
bool genauEinWurzelelement(const pugi::xml_document& dokument) {
  int elemente = 0;
  for (const pugi::xml_node kind : dokument.children()) {
    if (kind.type() == pugi::node_element) ++elemente;
    if (kind.type() == pugi::node_pcdata || kind.type() == pugi::node_cdata) return false;
  }
  return elemente == 1;
}

pugi::xpath_node waehleMit(pugi::xml_node kontext, const std::string& pfad, pugi::xpath_variable_set& variablen) {
  if (!kontext) return {};
  try {
    const pugi::xpath_query abfrage(pfad.c_str(), &variablen);
    return kontext.select_node(abfrage);
  } catch (const pugi::xpath_exception&) {
    return {};
  }
}

}  // namespace

pugi::xml_node TConfigurationReader::waehle() const {
  if (m_pfad.empty()) return {};
  pugi::xpath_variable_set variablen;
  std::string pfad;
  for (size_t k = 0; k < m_pfad.size(); ++k) {
    const TSchritt& s = m_pfad[k];
    if (s.Wurzel) {
      pfad += ".";
      continue;
    }
    if (!istElementname(s.Element)) return {};
    pfad += "/" + s.Element + bedingung("name", s.Name, s.Id, s.Index, std::to_string(k), variablen);
  }
  return waehleMit(m_dokumentknoten, pfad, variablen).node();
}

void TConfigurationReader::Aktualisieren() { m_aktuell = waehle(); }

bool TConfigurationReader::ElementVorhanden() const { return static_cast<bool>(waehle()); }

void TConfigurationReader::Betreten(const std::string& elementname, const std::string& name, int32_t index,
                                    const std::string& id) {
  if (m_pfad.empty()) m_pfad.push_back({true, {}, {}, {}, 0});
  m_pfad.push_back({false, elementname, name, id, index});
  Aktualisieren();
}

void TConfigurationReader::Verlassen() {
  if (!m_pfad.empty()) m_pfad.pop_back();
}

pugi::xml_attribute TConfigurationReader::ersatz(const std::string& name, const std::string& id, int32_t index) {
  Aktualisieren();
  pugi::xpath_variable_set variablen;
  const std::string pfad = "./component" + bedingung("replacement-for", name, id, index, "", variablen) + "/@name";
  return waehleMit(m_aktuell, pfad, variablen).attribute();
}

bool TConfigurationReader::HatErsatz(const std::string& name, const std::string& id, int32_t index) {
  return static_cast<bool>(ersatz(name, id, index));
}

std::string TConfigurationReader::LiesErsatz(const std::string& name, const std::string& id, int32_t index) {
  return ersatz(name, id, index).value();
}

void LadeKonfigurationsdokument(const std::string& datei, pugi::xml_document& dokument) {
  dokument.reset();
  std::error_code fehler;
  const std::uintmax_t groesse = std::filesystem::file_size(datei, fehler);
  if (fehler) throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht geoEffnet werden.", {datei});
  if (groesse > MaxDateiGroesse)
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s ist zu groSZ fuEr ein Konfigurationsdokument.", {datei});
  // As a fragment the parser keeps text beside the root element, which the
  // check below refuses; otherwise it would drop it silently.
  const pugi::xml_parse_result ergebnis = dokument.load_file(datei.c_str(), pugi::parse_default | pugi::parse_fragment);
  if (!ergebnis) {
    dokument.reset();
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s ist kein guEltiges XML-Dokument: %s (Zeichen %d)",
                             {datei, ergebnis.description(), static_cast<int64_t>(ergebnis.offset)});
  }
  if (!genauEinWurzelelement(dokument)) {
    dokument.reset();
    throw QuelException::Fmt(FehlerDatenBeschaedigt,
                             "Die Datei %s ist kein guEltiges XML-Dokument: es muss genau ein Wurzelelement haben",
                             {datei});
  }
}
