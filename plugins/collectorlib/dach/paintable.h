// paintable.h: a drawable node of the roof layout: an outline of four
// corners at a position relative to its parent, the checks an editor makes
// before it moves or resizes it, and its drawing and mouse handling.
//
// Lengths and coordinates are metres in the plane of the roof area, x to the
// right (west to east), y upward (eaves to ridge). Corners are relative to
// the object's position, the position relative to the parent, the parent
// offset is the parent's absolute position. Placement checks compare in
// pixels of the object's current view, so every owner sets a view before a
// move.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "foundation/komponenten/zeichnen.h"
#include "plugins/collectorlib/dach/urobj.h"

class TDachObj;

// A point in metres.
struct TDPunkt {
  double X = 0, Y = 0;
  friend bool operator==(const TDPunkt&, const TDPunkt&) = default;
};

enum class TMausKnopf : uint8_t { Links, Rechts, Mitte };
// Held keys and buttons at a mouse event; the owner's bits, passed through.
using TUmschaltZustand = uint32_t;

// The cursor codes of EckeBei: the two diagonal sizing cursors, for the
// lower corners (0, 1) and the upper ones (2, 3).
constexpr int32_t CursorEckeUnten = -6;
constexpr int32_t CursorEckeOben = -8;

// Called by SetzeVorgaben with the node, so that an owner can change defaults.
using TVorgabenHandler = std::function<void(TUrObj* sender)>;

// The view an object is drawn in.
struct TAnsicht {
  TRechteck Rechteck;          // view rectangle [pixels]
  int32_t UrsprungX = 10;      // pixel of x = 0 m
  int32_t UrsprungY = 0;       // pixel of y = 0 m (y grows upward)
  double Massstab = 1.0;       // [pixels/m]
  TRechteck Bildbereich;       // bounding box of the last computed outline [pixels]
};

class TPaintable : public TUrObj {
public:
  // The largest corner coordinate a stream may give, either way [m].
  static constexpr double HoechsteKoordinate = 10000;

  explicit TPaintable(TUrObj* owner);

  void InitDaten() override;
  void Leeren() override;

  // The name in the block.
  virtual std::string GibName() const;
  virtual void SetzeName(const std::string& name);
  // The default corners of the class.
  virtual std::vector<TDPunkt> StandardEcken() const;
  // Whether the pending position is allowed.
  virtual bool PositionGueltig();
  virtual void Zeichne(TZeichenflaeche& flaeche);
  // Drags the outline to the pointer; true when something moved.
  virtual bool MausBewegt(TUmschaltZustand shift, int32_t x, int32_t y);
  virtual void MausGedrueckt(TMausKnopf knopf, TUmschaltZustand shift, int32_t x, int32_t y);
  // Selects the object when the pixel point lies on it.
  virtual bool Treffer(TPunkt p);
  // The pixel corners of the outline at the absolute position; updates the
  // pixel bounding box.
  virtual std::vector<TPunkt> Bildpunkte();
  virtual TPaintable* AlsObjekt() { return this; }
  virtual bool IstSperrflaeche() const { return false; }
  virtual bool IstDach() const { return false; }
  virtual bool IstFeld() const { return false; }
  virtual bool IstModul() const { return false; }
  // Passes the position on to the children as their parent offset.
  virtual void SetzeKinderPosition() {}
  // Takes the pending position over where the class allows it.
  virtual void UebernimmPosition();
  // The node itself when selected, else the first selected descendant
  // (depth first, in child order), else nullptr.
  virtual TPaintable* GibAuswahl();
  // Whether (x, y) lies on a corner handle; `cursor` is -6 or -8 then, else 0.
  virtual bool EckeBei(int32_t x, int32_t y, int32_t& cursor);
  virtual void SetzeElternPosition(double x, double y);
  virtual void SetzeAnsicht(int32_t links, int32_t oben, int32_t rechts, int32_t unten);
  virtual void ZeichneMarken(TZeichenflaeche& flaeche);
  // Pixels to metres, never below 0.
  virtual double PixelZuMeterX(int32_t px);
  virtual double PixelZuMeterY(int32_t py);
  virtual void PasseAnsichtAn(int32_t links, int32_t oben, int32_t rechts, int32_t unten);
  virtual void AnsichtGeaendert(int32_t links, int32_t oben, int32_t rechts, int32_t unten);
  virtual double Breite() const;
  virtual double Hoehe() const;
  // Checks of an editor before it changes a size or position [m].
  virtual bool KannBreite(double w);
  virtual bool KannHoehe(double h);
  virtual bool BreiteReicht(double w);
  virtual bool HoeheReicht(double h);
  virtual bool KannX(double x);
  virtual bool KannY(double y);
  // Corners (0, 0), (w, 0), (w, h), (0, h).
  virtual void SetzeGroesse(double w, double h);

  // Our own helpers beyond the stored slots.

  const char* Klassenname() const override { return "TPaintable"; }
  // The parent when it is drawable.
  TPaintable* Eltern() const;
  // Absolute position: parent offset + position.
  TDPunkt AbsolutePosition() const { return {ElternPosition.X + Position.X, ElternPosition.Y + Position.Y}; }
  // An absolute point in metres as a pixel of the view, halves to even.
  TPunkt MeterZuPixel(TDPunkt absolut) const;

  std::vector<TDPunkt> Ecken;        // 0 lower left, 1 lower right, 2 upper right, 3 upper left
  TVorgabenHandler VorgabenHandler;  // passed to the children SetzeVorgaben creates
  TDPunkt Griff;                     // pointer minus absolute position at selection [m]
  TDPunkt NeuePosition;              // position relative to the parent that the current move would give [m]
  TDPunkt ElternPosition;            // absolute position of the parent [m]
  TDPunkt Position;                  // relative to the parent [m]
  bool Ausgewaehlt = false;
  TAnsicht Ansicht;

protected:
  void SchreibeAnhang(TByteSchreiber& strom) override;
  // Four corners, each coordinate finite and within HoechsteKoordinate.
  void LeseAnhang(TByteLeser& strom) override;

  // Calls the defaults handler, if any, with this node.
  void MeldeVorgaben();
  // The outline at the pending position, not filled, in not-XOR mode.
  void ZeichneUmriss(TZeichenflaeche& flaeche);
  // The handles when selected: black pen, solid yellow brush; pen and brush
  // as before afterwards.
  void ZeichneAuswahlMarken(TZeichenflaeche& flaeche);
  // Each drawable child in list order, drawn in this object's view.
  void ZeichneKinder(TZeichenflaeche& flaeche);

  // The absolute corners 0 and 2 of an object's outline with its origin at
  // the absolute point `bei`. An outline of other than four corners shows
  // "KeinRechteck?"; one of fewer than three gives nothing.
  static std::optional<std::pair<TDPunkt, TDPunkt>> Umriss(const TPaintable& objekt, TDPunkt bei);
  // The rectangle between two absolute points, grown by `rand` to the left
  // and right and by `randOben` at top and bottom, in pixels of this object's
  // view (Left <= Right, Top <= Bottom).
  TRechteck PixelRechteck(TDPunkt a, TDPunkt b, double rand = 0, double randOben = 0) const;
  // Whether `innen` lies inside `aussen`, edges included.
  static bool LiegtIn(const TRechteck& innen, const TRechteck& aussen);
  // Whether the rectangle overlaps or touches any other drawable child of the
  // parent at its current position.
  bool BeruehrtGeschwister(const TRechteck& r) const;
  // The largest right edge (x + width) and top edge (y + height) of the
  // drawable children, relative to this object; 0 without children.
  TDPunkt AussenkanteKinder() const;
  // The roof area that owns this object, or nullptr.
  const TDachObj* DachEltern() const;
};

// The shared canvas on which MausBewegt draws a dragged outline; set by the
// owner to the canvas of its drawing before a drag (nullptr: none).
void SetzeZiehflaeche(TZeichenflaeche* flaeche);
TZeichenflaeche* Ziehflaeche();
