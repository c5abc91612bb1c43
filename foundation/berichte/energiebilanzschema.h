// energiebilanzschema.h: the energy-balance schema, a picture of a system's
// annual energy flows.
//
// The layout of every system family is a template, an XML document in the
// program's "Reports" folder ("EBS_A1.xml" ...). Its root holds "head" (the
// template's coordinate space: width, height, maxarrowwidth, maxenergy),
// "objects" (drawn in document order: "arrow" elements, one energy flow of
// kind id 1..69 each, and pictures "graphic" keyed "1".."21") and optionally
// "balances" (each element child one balance, its children signed arrow ids).
// The system type fills the arrows' widths from its annual energies
// (FillEnergieSchema); TEnergyBalanceSchema chooses and loads the template,
// draws the filled document into a picture and answers the questions of the
// presentation report and of the schema editor.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "foundation/komponenten/zeichnen.h"

class TAbstractKomp;
struct TMainInfo;

constexpr int AnzahlSchemabilder = 21;
// The picture files of the keys "1".."21" (index key − 1), in the picture
// folder; keys "5" and "9" share the boiler.
extern const std::array<const char*, AnzahlSchemabilder> EBSBilddateien;

// The template file of a system-type number (AnlagentypNummer); empty when
// the type has none.
std::string EBSSchablonendatei(uint8_t anlagentypNummer);

// One value of the balance check.
struct TDoubleObject {
  double Wert = 0.0;
};
// A balance of the template: its formula (" + 2.1 - 3.1") and its value [kWh].
using TSchemabilanz = std::pair<std::string, TDoubleObject>;

class TEnergyBalanceSchema {
 public:
  // A schema with the program's pictures (TPfade::BinBilderpfad) and its
  // templates (the program folder's "Reports/").
  static std::unique_ptr<TEnergyBalanceSchema> Programmschema();

  // Loads the 21 pictures from `bilderordner`. A picture that cannot be read
  // raises QuelException naming the file. Without a drawing backend (a batch
  // run) no picture is loaded and nothing can be drawn; the questions about
  // the template still work.
  explicit TEnergyBalanceSchema(std::string bilderordner);
  ~TEnergyBalanceSchema();
  TEnergyBalanceSchema(const TEnergyBalanceSchema&) = delete;
  TEnergyBalanceSchema& operator=(const TEnergyBalanceSchema&) = delete;

  // Loads the template of the system-type number from Schablonenordner and
  // makes every arrow and graphic of "objects" visible. A number without
  // template empties the document. A missing or malformed file raises
  // QuelException naming it and keeps the document held before.
  void LadeSchablone(uint8_t anlagentypNummer);
  // Loads the template of the system's type and, when the type has one, lets
  // the system fill it with the annual summary; errors as LadeSchablone.
  void LadeAnlagenschablone(TAbstractKomp& anlage, const TMainInfo& info);
  // Loads a template file as it is (the editor); errors as LadeSchablone.
  void LadeDatei(const std::string& datei);
  // Saves the document through a temporary file beside `datei`;
  // std::runtime_error naming the file when that fails.
  void Speichere(const std::string& datei) const;

  bool HatDokument() const { return static_cast<bool>(m_dokument.document_element()); }
  pugi::xml_document& Dokument() { return m_dokument; }
  const pugi::xml_document& Dokument() const { return m_dokument; }
  // The file the document was loaded from; empty without one.
  const std::string& Datei() const { return m_datei; }

  // Draws the document at Bildbreite × Bildhoehe and returns the picture,
  // valid until the next drawing or the end of the schema. Needs a document,
  // a size above 0 and a drawing backend; a template whose head or pictures
  // cannot be drawn, or with an object farther outside the picture than the
  // picture's size, raises QuelException naming the template and the element.
  TBild& Zeichne();
  // The picture of the last drawing; nullptr before the first.
  TBild* Bild() const { return m_bild.get(); }

  // One entry per balance of the template, in document order; empty without
  // "balances". A term that is no non-zero integer, or a head whose
  // maxarrowwidth is not above 0, raises QuelException.
  std::vector<TSchemabilanz> PruefeBilanzen() const;

  // The report's legend, by index into the child nodes of "objects" (text
  // and comment nodes counted).
  int AnzahlObjekte() const;
  bool IstSichtbarerPfeil(int index) const;
  int PfeilId(int index) const;
  int ObjektId(int index) const { return PfeilId(index); }
  // The "objects" element; a null node without a document.
  pugi::xml_node Objekte() const;

  // The editor: the rectangle an object covers at Bildbreite × Bildhoehe,
  // and the first element of "objects" (only arrows with `nurPfeile`), in
  // document order, whose rectangle holds the point (edges included); a null
  // node when none does. An object far outside the picture raises as in
  // Zeichne.
  TRechteck ObjektRechteck(pugi::xml_node objekt) const;
  pugi::xml_node Treffer(TPunkt punkt, bool nurPfeile = false) const;
  // Moves an object by pixels of the drawing at Bildbreite × Bildhoehe, in
  // template units (dx · head width / Bildbreite) written into x and y.
  void Verschiebe(pugi::xml_node objekt, int32_t dx, int32_t dy) const;
  // An attribute as a number ('.' as separator, missing or empty: 0) and
  // written with eight decimals.
  static double LiesZahl(pugi::xml_node element, const char* name);
  static void SchreibeZahl(pugi::xml_node element, const char* name, double wert);

  // The label size in points for a drawing `bildbreite` pixels wide
  // (13 at 738, 20 at 1150).
  static int32_t Schriftgroesse(int32_t bildbreite);
  // The length of an arrow's head for the scaled width and length.
  static double Kopflaenge(double breite, double laenge) { return 0.8 * 0.289 * breite + 0.2 * 0.15 * laenge; }
  // An anti-aliased line from `von` to `bis` in `farbe`, blending the pixels
  // it passes with what the surface holds; the end point is drawn except on
  // a horizontal or vertical line.
  static void LinieZuGeglaettet(TZeichenflaeche& flaeche, TPunkt von, TPunkt bis, TFarbe farbe);

  int32_t Bildbreite = 0, Bildhoehe = 0;
  std::string Schablonenordner;
  // 1: the editor's drawing mode, which draws every object whatever its
  // visibility and every arrow 5 units wide (written into its width).
  uint8_t Bearbeitungsmodus = 0;
  // The head as read at the last drawing.
  double Kopfbreite = 0.0, Kopfhoehe = 0.0, MaxPfeilbreite = 0.0;

 private:
  // The scales sx, sy from template units to the drawing's pixels; checks
  // the head first.
  using TSkala = std::pair<double, double>;
  TSkala Skala() const;
  // The arrow's corners on the drawing.
  struct TPfeilform;
  static TPfeilform Pfeilform(pugi::xml_node pfeil, double breite, TSkala skala);
  void ZeichnePfeil(TZeichenflaeche& flaeche, pugi::xml_node pfeil, TSkala skala);
  void ZeichneGrafik(TZeichenflaeche& flaeche, pugi::xml_node grafik, TSkala skala);
  // Checks the graphic's size and key before it gives its rectangle.
  TRechteck Grafikrechteck(pugi::xml_node grafik, TSkala skala) const;
  // Raises naming the object when a point lies far outside the picture.
  void pruefeLage(pugi::xml_node objekt, std::initializer_list<TPunkt> punkte) const;
  [[noreturn]] void Fehler(const std::string& element, const std::string& was) const;

  pugi::xml_document m_dokument;
  std::string m_datei;
  std::unique_ptr<TBild> m_bild;
  std::string m_bilderordner;
  std::array<std::unique_ptr<TBild>, AnzahlSchemabilder> m_bilder;
};
