#include "foundation/komponenten/konfigurationsxml.h"

#include <algorithm>
#include <optional>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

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

// The text of an element as the document's typed value gives it: every
// text below it, in document order. Walked without recursion, so that no
// nesting depth of a document can exhaust the stack.
std::string textInhalt(pugi::xml_node knoten) {
  std::string text;
  pugi::xml_node k = knoten.first_child();
  while (k) {
    if (k.type() == pugi::node_pcdata || k.type() == pugi::node_cdata) text += k.value();
    if (k.first_child()) {
      k = k.first_child();
      continue;
    }
    while (k != knoten && !k.next_sibling()) k = k.parent();
    if (k == knoten) break;
    k = k.next_sibling();
  }
  return text;
}

bool textZuBool(const std::string& text, bool& wert) {
  if (GleichOhneGross(text, "true")) wert = true;
  else if (GleichOhneGross(text, "false")) wert = false;
  else if (double zahl = 0.0; LiesZahlGanz(text, '.', zahl)) wert = zahl != 0.0;
  else return false;
  return true;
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

std::string TConfigurationReader::Pfad(pugi::xml_node knoten) const {
  if (knoten.type() != pugi::node_element) return {};
  std::vector<std::string> namen;
  for (pugi::xml_node k = knoten; k.type() == pugi::node_element; k = k.parent()) {
    const pugi::xml_attribute name = k.attribute("name");
    namen.emplace_back(name ? name.value() : "<Attribute 'name' not found!>");
    if (std::string_view(k.name()) == "system" || k.parent().type() == pugi::node_document) break;
  }
  std::string pfad;
  for (auto it = namen.rbegin(); it != namen.rend(); ++it) pfad += (it == namen.rbegin() ? "" : ".") + *it;
  return pfad;
}

pugi::xml_node TConfigurationReader::FindeParameter(std::string_view name) {
  for (pugi::xml_node parameter : m_aktuell.children("parameter")) {
    if (name != parameter.attribute("name").value()) continue;
    if (parameter.first_child()) return parameter;
    MarkiereGelesen(parameter);
    return {};
  }
  return {};
}

void TConfigurationReader::MarkiereGelesen(pugi::xml_node parameter) {
  if (m_lesefehler != nullptr) {
    std::vector<std::string>& ungelesen = m_lesefehler->Ungelesen;
    const auto it = std::find(ungelesen.begin(), ungelesen.end(), Pfad(parameter));
    if (it != ungelesen.end()) ungelesen.erase(it);
  }
  parameter.parent().remove_child(parameter);
}

void TConfigurationReader::MeldeFehlend(std::string_view name) {
  if (m_lesefehler != nullptr) m_lesefehler->Fehlend.push_back(Pfad(m_aktuell) + "." + std::string(name));
}

void TConfigurationReader::MeldeFehler(pugi::xml_node parameter, int32_t nummer, std::string_view text,
                                       std::string_view zusatz) {
  if (m_lesefehler == nullptr) return;
  m_lesefehler->Fehlerhaft.push_back(Pfad(parameter));
  TErrorRec fehler;
  ErrorRecSetzen(fehler, nummer, text);
  fehler.Meldung += zusatz;
  m_lesefehler->Fehler.push_back(std::move(fehler));
}

void TConfigurationReader::LeseBool(std::string_view name, bool& wert) {
  const pugi::xml_node parameter = FindeParameter(name);
  if (!parameter) return MeldeFehlend(name);
  if (!textZuBool(Trim(textInhalt(parameter)), wert))
    MeldeFehler(parameter, FehlerKeinBoolwert, N_("Kein Bool-Wert gefunden."));
  MarkiereGelesen(parameter);
}

void TConfigurationReader::LeseInteger(std::string_view name, int32_t& wert) {
  const pugi::xml_node parameter = FindeParameter(name);
  if (!parameter) return MeldeFehlend(name);
  if (!LiesGanzzahl(Trim(textInhalt(parameter)), wert))
    MeldeFehler(parameter, FehlerKeinGanzzahlwert, N_("Kein Ganzzahlwert gefunden."));
  MarkiereGelesen(parameter);
}

void TConfigurationReader::leseFloat(pugi::xml_node parameter, double& wert) {
  const std::string text = Trim(textInhalt(parameter));
  if (!LiesZahlGanz(text, '.', wert)) {
    // As far as the text is a number, it is taken ("12,5" gives 12).
    double anfang = 0.0;
    wert = LiesZahlAnfang(text, anfang) > 0 ? anfang : 0.0;
    MeldeFehler(parameter, FehlerKeinGleitkommawert, N_("Kein Gleitkommawert gefunden."));
  }
  MarkiereGelesen(parameter);
}

void TConfigurationReader::LeseFloat(std::string_view name, double& wert) {
  const pugi::xml_node parameter = FindeParameter(name);
  if (!parameter) return MeldeFehlend(name);
  leseFloat(parameter, wert);
}

void TConfigurationReader::LeseFloatOptional(std::string_view name, double& wert, double vorgabe) {
  const pugi::xml_node parameter = FindeParameter(name);
  if (!parameter) {
    wert = vorgabe;
    return;
  }
  leseFloat(parameter, wert);
}

void TConfigurationReader::LeseFloatArray(std::string_view name, std::span<double> werte) {
  const pugi::xml_node parameter = FindeParameter(name);
  if (!parameter) return MeldeFehlend(name);
  const std::vector<std::string> elemente = ZerlegeString(textInhalt(parameter), ';');
  if (elemente.size() != werte.size()) {
    MeldeFehler(parameter, FehlerArraygroesse,
                N_("Anzahl der Elemente des Array ist nicht korrekt. Required array size: "),
                std::to_string(werte.size()));
  } else {
    std::vector<double> gelesen(elemente.size());
    size_t i = 0;
    while (i < elemente.size() && LiesZahlGanz(Trim(elemente[i]), '.', gelesen[i])) ++i;
    if (i < elemente.size())
      MeldeFehler(parameter, FehlerKeinGleitkommawert, N_("Kein Gleitkommawert gefunden."),
                  " Array index = " + std::to_string(i));
    else
      std::copy(gelesen.begin(), gelesen.end(), werte.begin());
  }
  MarkiereGelesen(parameter);
}

void TConfigurationReader::LeseString(std::string_view name, std::string& text) {
  const pugi::xml_node parameter = FindeParameter(name);
  if (!parameter) return MeldeFehlend(name);
  text = textInhalt(parameter);
  MarkiereGelesen(parameter);
}

std::string XMLHelper::Attribut(pugi::xml_node knoten, std::string_view name) {
  for (const pugi::xml_attribute attribut : knoten.attributes())
    if (name == attribut.name()) return attribut.value();
  return {};
}

void LadeKonfigurationsdokument(const std::string& datei, pugi::xml_document& dokument) {
  dokument.reset();
  const std::optional<std::string> text = LeseTextdatei(datei, MaxDateiGroesse);
  if (!text) throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht geoEffnet werden.", {datei});
  // As a fragment the parser keeps text beside the root element, which the
  // check below refuses; otherwise it would drop it silently.
  const pugi::xml_parse_result ergebnis =
      dokument.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_fragment);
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
