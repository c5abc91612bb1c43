#include "plugins/buildinglib/eingabexmlelement.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <sstream>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/buildinglib/gebaeudefehler.h"

namespace {

bool gleicherTag(pugi::xml_node knoten, std::string_view tag) {
  return knoten.type() == pugi::node_element && tag == knoten.name();
}

pugi::xml_node findeKind(pugi::xml_node eltern, std::string_view tag) {
  for (pugi::xml_node kind : eltern.children())
    if (gleicherTag(kind, tag)) return kind;
  return {};
}

pugi::xml_node kindOderNeu(pugi::xml_node eltern, std::string_view tag) {
  const pugi::xml_node kind = findeKind(eltern, tag);
  return kind ? kind : eltern.append_child(std::string(tag).c_str());
}

// A number with '.' or ',' as its separator, as the settings files are read.
bool liesZahl(std::string_view text, double& zahl) {
  return LiesZahlGanz(text, '.', zahl) || LiesZahlGanz(text, ',', zahl);
}

// The float the text stands for; false when it is no number or beyond the
// range of floats.
bool liesReal(std::string_view text, float& wert) {
  double zahl = 0.0;
  if (!liesZahl(text, zahl)) return false;
  wert = static_cast<float>(zahl);
  return std::isfinite(wert);
}

bool liesBool(std::string_view text, bool& wert) {
  if (GleichOhneGross(text, "true") || GleichOhneGross(text, "false")) {
    wert = GleichOhneGross(text, "true");
    return true;
  }
  double zahl = 0.0;
  if (!liesZahl(text, zahl)) return false;
  wert = zahl != 0.0;
  return true;
}

// The shortest text that reads back as the same float; from six digits on,
// so that round values keep their plain form (20, not 2E1).
std::string realText(float wert) {
  for (int stellen = 6; stellen < 9; ++stellen) {
    const std::string text = ZahlAllgemein(wert, Zahlenformat().Dezimaltrenner, stellen);
    float zurueck = 0.0f;
    if (liesReal(text, zurueck) && zurueck == wert) return text;
  }
  return ZahlAllgemein(wert, Zahlenformat().Dezimaltrenner, 9);
}

[[noreturn]] void keinWert(const TXMLElement& element, const char* art) {
  KeinWertFehler(element.Pfad(), element.Text(), art);
}

bool istLeer(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The white space after the declaration and at the end of an 8-bit text.
void merkeZwischenraum(std::string_view inhalt, TXMLDokument& dokument) {
  if (dokument.kodierung != pugi::encoding_utf8 && dokument.kodierung != pugi::encoding_latin1) return;
  if (dokument.xml.first_child().type() == pugi::node_declaration) {
    const size_t ende = inhalt.find("?>");
    size_t bis = ende + 2;
    while (bis < inhalt.size() && istLeer(inhalt[bis])) ++bis;
    dokument.nachDeklaration = inhalt.substr(ende + 2, bis - ende - 2);
  }
  size_t von = inhalt.size();
  while (von > 0 && istLeer(inhalt[von - 1])) --von;
  dokument.schluss = inhalt.substr(von);
}

bool istBom(std::string_view inhalt) {
  static constexpr std::string_view boms[] = {"\xEF\xBB\xBF", std::string_view("\x00\x00\xFE\xFF", 4),
                                              "\xFF\xFE", "\xFE\xFF"};
  for (std::string_view bom : boms)
    if (inhalt.substr(0, bom.size()) == bom) return true;
  return false;
}

}  // namespace

TXMLElement::TXMLElement(std::shared_ptr<TXMLDokument> dokument, pugi::xml_node knoten)
    : m_dokument(std::move(dokument)), m_knoten(knoten) {}

TXMLElement TXMLElement::Kind(std::string_view tag) const { return {m_dokument, kindOderNeu(m_knoten, tag)}; }

std::vector<TXMLElement> TXMLElement::Kinder(std::string_view tag) const {
  std::vector<TXMLElement> kinder;
  for (pugi::xml_node kind : m_knoten.children())
    if (gleicherTag(kind, tag)) kinder.emplace_back(m_dokument, kind);
  return kinder;
}

bool TXMLElement::HatWert(std::string_view tag) const { return *findeKind(m_knoten, tag).child_value() != '\0'; }

std::string TXMLElement::Tag() const { return m_knoten.name(); }
std::string TXMLElement::Text() const { return m_knoten.child_value(); }

std::string TXMLElement::Pfad() const {
  std::string pfad;
  for (pugi::xml_node knoten = m_knoten; knoten.type() == pugi::node_element; knoten = knoten.parent()) {
    std::string glied = knoten.name();
    int32_t gleiche = 0, vorher = 0;
    for (pugi::xml_node geschwister : knoten.parent().children())
      if (gleicherTag(geschwister, knoten.name())) ++gleiche;
    for (pugi::xml_node g = knoten.previous_sibling(); g; g = g.previous_sibling())
      if (gleicherTag(g, knoten.name())) ++vorher;
    if (gleiche > 1) glied += "[" + std::to_string(vorher) + "]";
    pfad = pfad.empty() ? glied : glied + "/" + pfad;
  }
  return pfad;
}

template <> std::string TXMLElement::Lies<std::string>(std::string_view tag) const { return Kind(tag).Text(); }

template <> int32_t TXMLElement::Lies<int32_t>(std::string_view tag) const {
  const TXMLElement kind = Kind(tag);
  int32_t wert = 0;
  if (!LiesGanzzahl(kind.Text(), wert)) keinWert(kind, "Ganzzahl");
  return wert;
}

template <> double TXMLElement::Lies<double>(std::string_view tag) const {
  const TXMLElement kind = Kind(tag);
  float wert = 0.0f;
  if (!liesReal(kind.Text(), wert)) keinWert(kind, "Zahl");
  return wert;
}

template <> bool TXMLElement::Lies<bool>(std::string_view tag) const {
  const TXMLElement kind = Kind(tag);
  bool wert = false;
  if (!liesBool(kind.Text(), wert)) keinWert(kind, "Wahrheitswert");
  return wert;
}

template <> void TXMLElement::Schreibe<std::string>(std::string_view tag, const std::string& wert) const {
  kindOderNeu(m_knoten, tag).text().set(wert.c_str());
}
template <> void TXMLElement::Schreibe<int32_t>(std::string_view tag, const int32_t& wert) const {
  Schreibe<std::string>(tag, std::to_string(wert));
}
template <> void TXMLElement::Schreibe<double>(std::string_view tag, const double& wert) const {
  Schreibe<std::string>(tag, realText(static_cast<float>(wert)));
}
template <> void TXMLElement::Schreibe<bool>(std::string_view tag, const bool& wert) const {
  Schreibe<std::string>(tag, std::string(wert ? "true" : "false"));
}

void TXMLElement::SpeichereDokument(const std::string& dateiname) const {
  const unsigned int art = pugi::format_raw | pugi::format_no_declaration | (m_dokument->bom ? pugi::format_write_bom : 0u);
  std::ostringstream puffer;
  m_dokument->xml.save(puffer, "", art, m_dokument->kodierung);
  std::string text = puffer.str();
  if (!m_dokument->nachDeklaration.empty()) text.insert(text.find("?>") + 2, m_dokument->nachDeklaration);
  text += m_dokument->schluss;
  try {
    SchreibeDateiSicher(dateiname, text);
  } catch (const std::runtime_error&) {
    throw EInitialization("Die Datei %s kann nicht geschrieben werden.", {dateiname});
  }
}

TXMLListenbasis::TXMLListenbasis(TXMLElement eltern, std::string_view tag) : m_eltern(std::move(eltern)), m_tag(tag) {}

int32_t TXMLListenbasis::Count() const {
  int32_t anzahl = 0;
  for (pugi::xml_node kind : m_eltern.Knoten().children()) anzahl += gleicherTag(kind, m_tag) ? 1 : 0;
  return anzahl;
}

TXMLElement TXMLListenbasis::element(int32_t index) const {
  const std::vector<TXMLElement> kinder = m_eltern.Kinder(m_tag);
  if (index < 0 || index >= static_cast<int32_t>(kinder.size()))
    throw EInitialization("%s: Index %d liegt außerhalb der Liste von %d Einträgen.",
                          {m_eltern.Pfad() + "/" + m_tag, index, static_cast<int32_t>(kinder.size())});
  return kinder[static_cast<size_t>(index)];
}

void TXMLListenbasis::Delete(int32_t index) const { m_eltern.Knoten().remove_child(element(index).Knoten()); }

TXMLElement TXMLListenbasis::neu() const {
  return {m_eltern.Dokument(), m_eltern.Knoten().append_child(m_tag.c_str())};
}

TXMLElement TXMLListenbasis::neuVor(int32_t index) const {
  const pugi::xml_node vor = element(index).Knoten();
  return {m_eltern.Dokument(), m_eltern.Knoten().insert_child_before(m_tag.c_str(), vor)};
}

std::string TXMLString_List::Item(int32_t index) const { return element(index).Text(); }

TXMLElement TXMLString_List::Add(const std::string& text) const {
  TXMLElement item = neu();
  item.Knoten().text().set(text.c_str());
  return item;
}

TXMLElement TXMLString_List::Insert(int32_t index, const std::string& text) const {
  TXMLElement item = neuVor(index);
  item.Knoten().text().set(text.c_str());
  return item;
}

void KeinWertFehler(const std::string& ort, const std::string& text, const char* art) {
  throw EInitialization("%s: \"%s\" ist kein Wert der Art %s.", {ort, text, art});
}

TXMLElement LeseDokument(std::string_view inhalt, const std::string& name) {
  auto dokument = std::make_shared<TXMLDokument>();
  const pugi::xml_parse_result ergebnis =
      dokument->xml.load_buffer(inhalt.data(), inhalt.size(), pugi::parse_full | pugi::parse_ws_pcdata, pugi::encoding_auto);
  if (!ergebnis && ergebnis.status != pugi::status_no_document_element)
    throw EInitialization("%s: kein gültiges XML (%s an Stelle %d).",
                          {name, std::string(ergebnis.description()), static_cast<int64_t>(ergebnis.offset)});
  dokument->kodierung = ergebnis.encoding;
  dokument->bom = istBom(inhalt);
  merkeZwischenraum(inhalt, *dokument);
  pugi::xml_node wurzel = dokument->xml.document_element();
  if (!wurzel) wurzel = dokument->xml.append_child("Unknown");
  return {dokument, wurzel};
}

TXMLElement LadeDokument(const std::string& dateiname) {
  const std::optional<std::string> inhalt = LeseTextdatei(dateiname);
  if (!inhalt) throw EInitialization("Die Datei %s kann nicht geöffnet werden.", {dateiname});
  return LeseDokument(*inhalt, dateiname);
}
