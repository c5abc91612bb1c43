// zeichnen.h: the drawing surface and pictures that components draw on.
//
// The model code draws only through these interfaces; the windowed program
// installs a backend on a GUI toolkit. Without a backend no picture can be
// made and drawing does nothing, so a batch run and the tests need no display.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TPunkt {
  int32_t X = 0, Y = 0;
};

// Edges included: a point on the right or bottom edge lies inside.
struct TRechteck {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Enthaelt(TPunkt p) const { return p.X >= Left && p.X <= Right && p.Y >= Top && p.Y <= Bottom; }
};

// A colour as red + 256 * green + 65536 * blue.
using TFarbe = uint32_t;
constexpr TFarbe RGBFarbe(uint8_t rot, uint8_t gruen, uint8_t blau) { return rot + 256u * gruen + 65536u * blau; }
constexpr uint8_t RotVon(TFarbe f) { return f & 0xFF; }
constexpr uint8_t GruenVon(TFarbe f) { return (f >> 8) & 0xFF; }
constexpr uint8_t BlauVon(TFarbe f) { return (f >> 16) & 0xFF; }

enum class TStiftArt : uint8_t { Durchgezogen, Gepunktet, Gestrichelt, StrichPunkt };

// How the pen's pixels meet the picture: copied, or the inverse of pen colour
// XOR picture, so that drawing the same line twice restores the picture when
// the pen is white or black.
enum class TStiftModus : uint8_t { Kopieren, NichtXor };

// The pen of lines and outlines; width in pixels.
struct TStift {
  TFarbe Farbe = 0;
  int32_t Breite = 1;
  TStiftArt Art = TStiftArt::Durchgezogen;
  TStiftModus Modus = TStiftModus::Kopieren;
};

// Solid, or hatched in the brush colour with the background left as it was:
// diagonals running down to the right, up to the right, or both.
enum class TPinselArt : uint8_t { Voll, VorwaertsDiagonal, RueckwaertsDiagonal, DiagonalKreuz };

// The brush that fills shapes and the background of texts; an empty brush
// fills nothing.
struct TPinsel {
  TFarbe Farbe = 0xFFFFFF;
  bool Leer = false;
  TPinselArt Art = TPinselArt::Voll;
};

class TBild;

// A surface to draw on in pixels, (0, 0) at the top left, y downwards,
// without antialiasing. Beyond the first three operations a surface that only
// records what is written (a report, a test) may keep the defaults, which
// draw nothing, read black and measure texts as 0 wide.
class TZeichenflaeche {
public:
  virtual ~TZeichenflaeche() = default;
  // hoehe > 0: the size in points; hoehe < 0: the character height in pixels;
  // an empty name: the standard font.
  virtual void SetzeSchrift(const std::string& name, int32_t hoehe, bool fett) = 0;
  // The text with its top left corner at (x, y), in the font colour, on the
  // brush colour unless the brush is empty. A turned font runs the text
  // upwards from (x, y), its top to the left.
  virtual void Text(int32_t x, int32_t y, const std::string& text) = 0;
  // Fills the rectangle, its right and bottom edges included.
  virtual void FuelleRechteck(const TRechteck& r, TFarbe farbe) = 0;

  virtual void SetzeSchriftfarbe(TFarbe) {}
  // Texts turned by 90 degrees counter-clockwise (true) or level; kept
  // across `SetzeSchrift`.
  virtual void SetzeSchriftGedreht(bool) {}
  virtual bool SchriftGedreht() const { return false; }
  // A surface a window shows, as against a picture that is exported or
  // printed.
  virtual bool IstBildschirm() const { return false; }
  virtual void SetzeStift(const TStift&) {}
  virtual TStift Stift() const { return {}; }
  virtual void SetzePinsel(const TPinsel&) {}
  virtual TPinsel Pinsel() const { return {}; }
  // A line in the pen. The end point itself is not drawn, so lines drawn end
  // to start set every pixel once.
  virtual void Linie(int32_t, int32_t, int32_t, int32_t) {}
  // Shapes in the box from (Left, Top) to (Right - 1, Bottom - 1): outlined in
  // the pen and filled with the brush.
  virtual void Rechteck(const TRechteck&) {}
  virtual void Ellipse(const TRechteck&) {}
  virtual void Polygon(const std::vector<TPunkt>&) {}
  // The arc of the ellipse in the box, counter-clockwise from its point on the
  // ray from the centre through `von` to its point on the ray through `bis`.
  virtual void Bogen(const TRechteck&, TPunkt, TPunkt) {}
  virtual void SetzePixel(int32_t, int32_t, TFarbe) {}
  // The colour of a pixel; black outside the surface or where nothing can be
  // read (a window).
  virtual TFarbe Pixel(int32_t, int32_t) const { return 0; }
  // The picture stretched into the box (right and bottom edges excluded);
  // with `transparent` (else the picture's own Transparenz), pixels of that
  // colour are left out.
  virtual void KopiereBild(const TRechteck&, TBild&, std::optional<TFarbe> = std::nullopt) {}
  // The size of a text in the current font [pixels].
  virtual int32_t TextBreite(const std::string&) const { return 0; }
  virtual int32_t TextHoehe(const std::string&) const { return 0; }
};

// Keeps the pen and brush a surface has when it is made and gives them back
// when it goes, so a drawing step may change them freely.
class TStilGesichert {
public:
  explicit TStilGesichert(TZeichenflaeche& f) : m_f(f), m_stift(f.Stift()), m_pinsel(f.Pinsel()) {}
  ~TStilGesichert() {
    m_f.SetzeStift(m_stift);
    m_f.SetzePinsel(m_pinsel);
  }
  TStilGesichert(const TStilGesichert&) = delete;
  TStilGesichert& operator=(const TStilGesichert&) = delete;

private:
  TZeichenflaeche& m_f;
  TStift m_stift;
  TPinsel m_pinsel;
};

class TBild {
public:
  virtual ~TBild() = default;
  virtual int32_t Breite() const = 0;
  virtual int32_t Hoehe() const = 0;
  // The surface to draw on; valid as long as the picture.
  virtual TZeichenflaeche& Zeichenflaeche() = 0;
  // False when the file cannot be read or written.
  virtual bool Laden(const std::string& datei) = 0;
  virtual bool Speichern(const std::string& datei) const = 0;
  // A picture of its own with the same pixels and transparency; nullptr
  // where the backend cannot copy its pictures.
  virtual std::unique_ptr<TBild> Kopie() const { return nullptr; }

  // The colour left out wherever the picture is copied onto a surface that
  // is given no colour of its own to leave out; none: copied whole.
  void SetzeTransparenz(std::optional<TFarbe> farbe) { m_transparenz = farbe; }
  std::optional<TFarbe> Transparenz() const { return m_transparenz; }

private:
  std::optional<TFarbe> m_transparenz;
};

class TZeichenBackend {
public:
  virtual ~TZeichenBackend() = default;
  virtual std::unique_ptr<TBild> NeuesBild(int32_t breite, int32_t hoehe) = 0;
};

// Installs the backend (nullptr: none); the caller keeps ownership.
void SetzeZeichenBackend(TZeichenBackend* backend);
// A new picture, or nullptr without a backend.
std::unique_ptr<TBild> NeuesBild(int32_t breite, int32_t hoehe);
