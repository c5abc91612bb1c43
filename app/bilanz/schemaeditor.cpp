/*
 * Turns mouse, key, menu and field input into changes of the XML document held by the schema.
 * Druecke picks the object under the point and starts a drag, Bewege turns further points into
 * steps, and Verschiebe applies a step to what Markierte returns. The writers for menu items,
 * sizes and types act on the single selection, which is a pugixml handle into the current document
 * and does not keep it alive. For that reason SetzeSchema, through which both loaders go, clears
 * the selection whenever it replaces the schema.
 */
#include "app/bilanz/schemaeditor.h"

#include <charconv>
#include <cstdlib>

#include "foundation/berichte/energiebilanztexte.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"

namespace {

// The popup's items and what each writes into an arrow.
struct TMenuepunkt {
  const char* Name;
  const char* Attribut;
  const char* Wert;
};
// The names must match those returned by Menuehaken, which reads the same attributes back to place
// the check marks.
constexpr std::array<TMenuepunkt, 9> Menuepunkte = {{
    {"MI_AngleRight", "angle", "0"},
    {"MI_AngleBottom", "angle", "90"},
    {"MI_AngleLeft", "angle", "180"},
    {"MI_AngleTop", "angle", "270"},
    {"MI_AlignRight", "align", "right"},
    {"MI_AlignLeft", "align", "left"},
    {"MI_AlignCenter", "align", "center"},
    {"MI_NrPosRight", "nrpos", "right"},
    {"MI_NrPosLeft", "nrpos", "left"},
}};

// The attribute, added when the element lacks it.
pugi::xml_attribute attribut(pugi::xml_node element, const char* name) {
  // A missing attribute tests false in pugixml, so set_value on the result works whether or not
  // the template wrote the attribute.
  pugi::xml_attribute a = element.attribute(name);
  return a ? a : element.append_attribute(name);
}

}  // namespace

// A null node has an empty name and gives false, so callers can pass an empty selection without
// checking it first.
bool TSchemaEditor::IstPfeil(pugi::xml_node objekt) { return std::string_view(objekt.name()) == "arrow"; }

// Expects a schema that is not null. The old document dies with the move, so the handle in Auswahl
// must be cleared before it is used again; AlleMarkiert is left as it was.
void TSchemaEditor::SetzeSchema(std::unique_ptr<TEnergyBalanceSchema> schema) {
  m_schema = std::move(schema);
  m_schema->Bildbreite = Flaechenbreite;
  m_schema->Bildhoehe = Flaechenhoehe;
  Auswahl = {};
  Ziehen = false;
}

void TSchemaEditor::LadeAnlagenschema(TAbstractKomp& anlage, const TMainInfo& info) {
  // The schema is replaced before loading, unlike in LadeDatei, so a failure here does not bring
  // back the former picture.
  SetzeSchema(TEnergyBalanceSchema::Programmschema());
  try {
    m_schema->LadeAnlagenschablone(anlage, info);
    if (m_schema->HatDokument()) m_schema->Zeichne();
  } catch (...) {
    // Shown empty rather than failing at every repaint.
    m_schema->Dokument().reset();
    throw;
  }
}

void TSchemaEditor::LadeDatei(const std::string& datei, uint8_t bearbeitungsmodus) {
  std::unique_ptr<TEnergyBalanceSchema> neu = TEnergyBalanceSchema::Programmschema();
  neu->LadeDatei(datei);
  neu->Bearbeitungsmodus = bearbeitungsmodus;
  // The size is needed already for the trial drawing below, before SetzeSchema sets it again. If
  // loading or drawing throws, neu is discarded and schema and selection stay untouched.
  neu->Bildbreite = Flaechenbreite;
  neu->Bildhoehe = Flaechenhoehe;
  neu->Zeichne();
  SetzeSchema(std::move(neu));
}

void TSchemaEditor::HebeAuswahlAuf() {
  Auswahl = {};
  AlleMarkiert = false;
  Ziehen = false;
}

void TSchemaEditor::MarkiereAlle() {
  AlleMarkiert = true;
  Auswahl = {};
}

std::vector<pugi::xml_node> TSchemaEditor::Markierte() const {
  std::vector<pugi::xml_node> objekte;
  // Select All goes first: after a hit Druecke sets Auswahl as well, and a drag must still move
  // the whole set. The type filter leaves out comments and text between the elements.
  if (AlleMarkiert && HatDokument()) {
    for (pugi::xml_node objekt : m_schema->Objekte().children())
      if (objekt.type() == pugi::node_element) objekte.push_back(objekt);
  } else if (Auswahl) {
    objekte.push_back(Auswahl);
  }
  return objekte;
}

pugi::xml_node TSchemaEditor::Druecke(TPunkt punkt, bool links) {
  Auswahl = {};
  if (!HatDokument()) return {};
  Auswahl = m_schema->Treffer(punkt);
  if (!Auswahl) {
    AlleMarkiert = false;
    return {};
  }
  if (!Testmodus && links) {
    Ziehen = true;
    Letzter = punkt;
  }
  return Auswahl;
}

bool TSchemaEditor::Bewege(TPunkt punkt) {
  if (!Ziehen) return false;
  const int32_t dx = punkt.X - Letzter.X, dy = punkt.Y - Letzter.Y;
  // The last point moves along, so each call passes on just the new part of the way: X positions
  // 10, 13, 17 give steps of 3 and 4.
  Letzter = punkt;
  return Verschiebe(dx, dy);
}

pugi::xml_node TSchemaEditor::PopupPfeil(TPunkt punkt) {
  if (AlleMarkiert || !HatDokument()) return {};
  const pugi::xml_node pfeil = m_schema->Treffer(punkt, true);
  // A miss leaves the former selection in place.
  if (pfeil) Auswahl = pfeil;
  return pfeil;
}

bool TSchemaEditor::Verschiebe(int32_t dx, int32_t dy) {
  if (Testmodus || !HatDokument()) return false;
  const std::vector<pugi::xml_node> objekte = Markierte();
  for (pugi::xml_node objekt : objekte) m_schema->Verschiebe(objekt, dx, dy);
  return !objekte.empty();
}

bool TSchemaEditor::SchreibeMenuepunkt(std::string_view name) {
  for (const TMenuepunkt& punkt : Menuepunkte)
    if (name == punkt.Name) {
      if (IstPfeil(Auswahl)) attribut(Auswahl, punkt.Attribut).set_value(punkt.Wert);
      return true;
    }
  return false;
}

std::array<const char*, 3> TSchemaEditor::Menuehaken(pugi::xml_node pfeil) {
  const char* winkel = "MI_AngleRight";
  // Missing or unlisted angles are shown as right; a missing align also counts as right, a missing
  // nrpos as left.
  switch (pfeil.attribute("angle").as_int(0)) {
    case 90: winkel = "MI_AngleBottom"; break;
    case 180: winkel = "MI_AngleLeft"; break;
    case 270: winkel = "MI_AngleTop"; break;
    default: break;
  }
  const std::string_view ausrichtung = pfeil.attribute("align").value();
  const char* seite = ausrichtung == "center" ? "MI_AlignCenter" : ausrichtung == "left" ? "MI_AlignLeft" : "MI_AlignRight";
  const char* nummer = std::string_view(pfeil.attribute("nrpos").value()) == "right" ? "MI_NrPosRight" : "MI_NrPosLeft";
  return {winkel, seite, nummer};
}

namespace {

// Which attribute a dimension field stands for in the object.
const char* massattribut(pugi::xml_node objekt, int feld) {
  if (TSchemaEditor::IstPfeil(objekt)) return feld == 1 ? "length" : "width";
  return feld == 1 ? "width" : "height";
}

}  // namespace

bool TSchemaEditor::SchreibeMass(int feld, std::string_view text) {
  // A size of 0 or less (or no number) would leave an object that can be
  // neither drawn nor hit: it is not written.
  const double wert = ValZahl(text);
  // Written as a negated comparison so that a NaN is refused too.
  if (!Auswahl || !(wert > 0)) return false;
  TEnergyBalanceSchema::SchreibeZahl(Auswahl, massattribut(Auswahl, feld), wert);
  return true;
}

std::string TSchemaEditor::Masstext(int feld) const {
  // Written with '.', as the field is read back by ValZahl.
  char text[64];
  const double wert = TEnergyBalanceSchema::LiesZahl(Auswahl, massattribut(Auswahl, feld));
  // to_chars ignores the locale and writes no terminating null, so the end pointer sets the
  // length; 12.5 becomes "12.50".
  const auto ergebnis = std::to_chars(text, text + sizeof text, wert, std::chars_format::fixed, 2);
  return std::string(text, ergebnis.ptr);
}

bool TSchemaEditor::SchreibeTyp(int index) {
  if (!IstPfeil(Auswahl) || index < 0) return false;
  // The combo counts from 0 and the ids from 1, so item 0 is stored as id 1; an index of -1, no
  // choice, was refused above.
  attribut(Auswahl, "id").set_value(index + 1);
  return true;
}

std::string TSchemaEditor::Auswahltext() const {
  if (!Auswahl) return {};
  const auto zahl = [&](const char* name) { return TEnergyBalanceSchema::LiesZahl(Auswahl, name); };
  if (!IstPfeil(Auswahl))
    return Format("Graphic: Xm=%f/Ym=%f w=%f/h=%f", {zahl("x"), zahl("y"), zahl("width"), zahl("height")});
  return Format("Arrow: Xm=%f/Ym=%f pad=%f l=%f/w=%f a=%f\u00b0 align=%s",
                {zahl("x"), zahl("y"), zahl("padding"), zahl("length"), zahl("width"), zahl("angle"),
                 std::string(Auswahl.attribute("align").value())});
}

std::string TSchemaEditor::Positionstext(TPunkt punkt) const {
  if (!HatDokument()) return {};
  const pugi::xml_node kopf = m_schema->Dokument().document_element().child("head");
  const double breite = TEnergyBalanceSchema::LiesZahl(kopf, "width"), hoehe = TEnergyBalanceSchema::LiesZahl(kopf, "height");
  // Scales pixels by the template's size in its head element: at a width of 1476, pixel 369 of 738
  // is shown as 738.
  return Format("%f/ %f", {punkt.X * breite / Flaechenbreite, punkt.Y * hoehe / Flaechenhoehe});
}

std::string TSchemaEditor::Bilanztext() const {
  std::string text;
  if (!HatDokument()) return text;
  for (const TSchemabilanz& bilanz : m_schema->PruefeBilanzen())
    text += "\r\n" + Format("%f", {bilanz.second.Wert}) + " kWh = " + bilanz.first;
  return text;
}
