// schemaeditor.h: what the energy-balance schema editor does, without its
// window: the schema shown, the selection, dragging, moves by key, the
// attributes written from the editor's fields and popup menu, the status
// texts and the balance check's message.
//
// Coordinates handed in are pixels of the editor's drawing area
// (Flaechenbreite × Flaechenhoehe); everything written into the document is
// in template units. Every change goes straight into the document in
// memory; only Speichere writes a file.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/berichte/energiebilanzschema.h"

class TAbstractKomp;
struct TMainInfo;

class TSchemaEditor {
 public:
  static constexpr int32_t Flaechenbreite = 738, Flaechenhoehe = 575;

  // The schema shown; nullptr before the first load.
  TEnergyBalanceSchema* Schema() const { return m_schema.get(); }
  bool HatDokument() const { return m_schema && m_schema->HatDokument(); }

  // Takes a new schema, drawn at the drawing area's size; the selection and
  // dragging are dropped.
  void SetzeSchema(std::unique_ptr<TEnergyBalanceSchema> schema);
  // Test mode: the template of the system's type filled by the system with
  // the summary, drawn as the reports draw it. A type without template
  // leaves an empty schema; a template that is missing, broken or cannot be
  // drawn raises QuelException and leaves an empty schema too.
  void LadeAnlagenschema(TAbstractKomp& anlage, const TMainInfo& info);
  // A template file in the program's schema (pictures of the program), drawn
  // in `bearbeitungsmodus`. The file is loaded and drawn once before it
  // replaces the schema shown: a missing, malformed or undrawable template
  // raises QuelException and keeps what was shown.
  void LadeDatei(const std::string& datei, uint8_t bearbeitungsmodus);

  // The selected object (a null node without one) and whether every object
  // is selected.
  pugi::xml_node Auswahl;
  bool AlleMarkiert = false;
  bool Ziehen = false;
  TPunkt Letzter;
  bool Testmodus = false;

  // Drops the selection, Select All and dragging.
  void HebeAuswahlAuf();
  // Selects every object.
  void MarkiereAlle();
  // The objects marked: every element of "objects" under Select All, else
  // the selection.
  std::vector<pugi::xml_node> Markierte() const;

  // The mouse went down: the first object in document order under the point
  // becomes the selection (a miss also ends Select All). Outside test mode
  // the left button starts dragging it, or every object under Select All.
  // Returns the selection, a null node for none.
  pugi::xml_node Druecke(TPunkt punkt, bool links);
  // While dragging, moves what is marked by the way since the last point.
  // Returns whether anything moved.
  bool Bewege(TPunkt punkt);
  // The left button came up: dragging ends.
  void LasseLos() { Ziehen = false; }
  // The arrow whose popup a right click opens: the first arrow under the
  // point (pictures passed over), which becomes the selection; a null node
  // for none and under Select All.
  pugi::xml_node PopupPfeil(TPunkt punkt);
  // Moves what is marked by pixels; nothing in test mode or without a mark.
  bool Verschiebe(int32_t dx, int32_t dy);

  // The popup's items by name ("MI_AngleBottom" ...): writes angle, align or
  // nrpos into the selected arrow. Returns whether the name is an item.
  bool SchreibeMenuepunkt(std::string_view name);
  // The three items an arrow's popup shows checked: angle, align, nrpos.
  static std::array<const char*, 3> Menuehaken(pugi::xml_node pfeil);
  // The dimension fields (1: an arrow's length or a picture's width, 2: an
  // arrow's width or a picture's height) read by ValZahl; the type combo's
  // item as the arrow kind. Nothing without a fitting selection, nor a size
  // of 0 or less; return whether something was written.
  bool SchreibeMass(int feld, std::string_view text);
  bool SchreibeTyp(int index);
  // The text a dimension field shows for the selection ("12.50").
  std::string Masstext(int feld) const;

  static bool IstPfeil(pugi::xml_node objekt);
  // The status bar: the selection's values, the point in template units.
  std::string Auswahltext() const;
  std::string Positionstext(TPunkt punkt) const;
  // The balance check: for each balance a line break, its value, " kWh = "
  // and its formula.
  std::string Bilanztext() const;

 private:
  std::unique_ptr<TEnergyBalanceSchema> m_schema;
};
