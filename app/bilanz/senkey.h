// senkey.h: the energy-flow (Sankey) diagram of an annual energy balance.
//
// Bands whose thickness is proportional to energy: inputs enter from the
// left, further inputs come down from above, intermediate flows pass on to
// the right, losses bend downwards, and the delivered energy leaves to the
// right with an arrow head. The diagram is handed a flow list once, laid out
// inside a rectangle whenever the drawing area changes size, and drawn on any
// canvas (a paint box, or a picture that the balance report prints). Every
// band that is drawn carries a label of its name and its energy in kWh,
// placed inside the picture (senkeybeschriftung.h).
//
// The flow list is divided into three groups by its "=" entries; the markers
// that make bands:
//   group 1  "++"   input from the left (counts in the scale)    yellow
//   group 2  "+o"   input from above (counts in the scale)       red
//            "->"   flow on to the third column                  green
//            "-u"   flow bending downwards                       blue
//   group 3  "+o"   input from above                             red
//            "->>"  output to the right                          green
//            "-u"   output bending downwards                     blue
// Other markers are kept in their group and make no band; a group-1 entry
// marked with the translated "Typ" (the balance window's heading) is dropped.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/komponenten/zeichnen.h"

// One entry of a flow list: marker, name and the value as a decimal number
// in the user's number format, an energy in Wh. An input from above that
// the sun supplies (a pool's gains by radiation) is drawn in the colour of
// the solar input, not in that of the boilers' heat.
struct TsenkeyEintrag {
  std::string Markierung;
  std::string Name;
  std::string Wert;
  bool Solar = false;
};
using Flussliste = std::vector<TsenkeyEintrag>;

// A band as the layout places it [pixels].
struct TsenkeyRec {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;  // the thickness is bottom - top
  int32_t depth = 0;   // length of the vertical leg of a bent band
  std::string name;    // the flow's name, the label's first part
  std::string wert;    // the energy in whole kWh and " kWh", the label's second part
  std::string prozent; // share of the scale in whole percent and " %" (kept, not drawn)
  TFarbe farbe = 0;
  int32_t head = 0;    // arrow head of a band entering from the left
  int32_t notch = 0;   // tail notch when the notch flag is not set
};

// A band: its record and its shape.
class Tstdsenkeyobj {
 public:
  virtual ~Tstdsenkeyobj() = default;
  virtual void SetzeDaten(const TsenkeyRec& daten) { Daten = daten; }
  // The outline, filled in the band colour with a black outline; nothing
  // for a band without an outline.
  void Zeichne(TZeichenflaeche& flaeche) const;
  // The polygon of the shape; empty for a band of no thickness (and a bent
  // one of no length), which is not drawn.
  virtual std::vector<TPunkt> Umriss() const = 0;

  uint8_t Kerbe = 0;  // set: the tail notch of a TSOleft is a quarter of its length
  TsenkeyRec Daten;
};

// Six points: tail notch, body, arrow head of `head` pixels.
class TSOleft : public Tstdsenkeyobj {
 public:
  std::vector<TPunkt> Umriss() const override;
};
// The same with a head of a quarter of its length.
class TSOright : public Tstdsenkeyobj {
 public:
  std::vector<TPunkt> Umriss() const override;
};
// Runs down from `depth` above its top in the strip left..left + thickness,
// bends and ends flat at right.
class TSOoutDown : public Tstdsenkeyobj {
 public:
  std::vector<TPunkt> Umriss() const override;
};
// Leaves its left end level, bends down in the strip right - thickness ..
// right and ends in an arrow head `depth` below its lower edge.
class TSOInDown : public Tstdsenkeyobj {
 public:
  std::vector<TPunkt> Umriss() const override;
};

// The integer point (R(b P.x + a V.x), R(b P.y + a V.y)), R rounding halves
// to even.
TPunkt PunktLinearkombination(TPunkt P, TPunkt V, double a, double b);

using Tmatrix = std::array<std::array<double, 3>, 3>;
using TvecR = std::array<double, 3>;

// A quadratic Bezier curve through three control points.
class TCurveB2N {
 public:
  void SetzeKontrollpunkte(TPunkt p0, TPunkt p1, TPunkt p2);
  // Points first..last of the array, at t = (i - first) / (last - first);
  // nothing when last is 3 or less or equals first.
  void BerechnePunkte(std::vector<TPunkt>& punkte, int first, int last) const;

 private:
  std::array<std::array<double, 2>, 3> m_punkte{};
  // Rows [1, -2, 1], [-2, 2, 0], [1, 0, 0]: [t², t, 1] times it gives the
  // weights (1-t)², 2t(1-t), t².
  static constexpr Tmatrix Basis{{{1, -2, 1}, {-2, 2, 0}, {1, 0, 0}}};
};

// The smallest rectangle holding the points (right and bottom edges
// excluded); none for no points.
std::optional<TRechteck> Huelle(const std::vector<TPunkt>& punkte);

// Whether (x, y) lies inside the polygon, by the even-odd rule.
bool ImPolygon(double x, double y, const std::vector<TPunkt>& polygon);

// Where the balance window lays the diagram out in a drawing area of that
// size: origin (R(0.1 w), R(0.2 h)) and size (R(0.5 w), R(0.5 h)), unless
// the diagram does not fit there (Tsenkey::BerechneDiagrammIn).
struct TSenkeyRahmen {
  TPunkt Ursprung;
  TPunkt Groesse;
};
TSenkeyRahmen SenkeyRahmen(int32_t breite, int32_t hoehe);

// Why a layout failed.
enum class TSenkeyFehler { Keiner, KeineListe, LeereListe, Skalierung };

class Tsenkey {
 public:
  virtual ~Tsenkey() = default;

  // Copies every entry into its group (the caller keeps its list).
  virtual void LadeFlussliste(const Flussliste& liste);
  // Lays the bands out: `ursprung` (X0, Y0) is the top left corner of the
  // input column, `groesse` gives W (the unit of the column widths; the
  // diagram spans 1.6 W) and H (the height the scale fills). A failing
  // layout leaves the diagram empty; with `melden` its reason is shown
  // ("Datalist=nil?", "Datalist leer?", "Skalierung?"), which the window
  // asks for once, when it hands the list over, never on a resize. The
  // label font is H / 20 high. A value text that is no number raises
  // Enub_StrToFloatError.
  TSenkeyFehler BerechneDiagramm(TPunkt ursprung, TPunkt groesse, bool melden = false);
  // Lays the bands out where the balance window puts them in the picture
  // `bild` (SenkeyRahmen of its size, from its top left corner). Where a
  // band would leave the picture less the labels' margin there (outputs
  // above the inputs, a long bend with its arrow head), the layout is made
  // smaller from the same origin: H becomes the largest whole number of
  // pixels at which every band fits, W shrinks in proportion, and the label
  // font stays the one of the full layout.
  TSenkeyFehler BerechneDiagrammIn(const TRechteck& bild, bool melden = false);
  // The smallest rectangle holding the outline of every drawn band (right
  // and bottom edges excluded); none when no band is drawn.
  std::optional<TRechteck> Umfang() const;
  // Every band in list order, then their labels in the label font, kept
  // inside `bild` (the picture drawn on: right and bottom edges excluded).
  virtual void Zeichne(TZeichenflaeche& flaeche, const TRechteck& bild) const;
  virtual void GibBaenderFrei();

  // The bands of the last successful layout; nullptr before one.
  const std::vector<std::unique_ptr<Tstdsenkeyobj>>* Baender() const { return m_baender.get(); }
  int32_t Schrifthoehe() const { return m_schrifthoehe; }
  const std::optional<Flussliste>& Gruppe(int nummer) const { return m_gruppen.at(static_cast<size_t>(nummer - 1)); }

  std::string Titel;  // stays empty in the program

 private:
  void BildeBaender(TPunkt ursprung, TPunkt groesse, double skala);
  double wert(const TsenkeyEintrag& eintrag) const;

  std::array<std::optional<Flussliste>, 3> m_gruppen;
  std::unique_ptr<std::vector<std::unique_ptr<Tstdsenkeyobj>>> m_baender;
  int32_t m_schrifthoehe = 0;  // label font height [pixels]
};
