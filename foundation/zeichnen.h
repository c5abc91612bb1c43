// zeichnen.h: the drawing surface and pictures that components draw on.
//
// The model code draws only through these interfaces; the windowed program
// installs a backend on a GUI toolkit. Without a backend no picture can be
// made and drawing does nothing, so a batch run and the tests need no display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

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

class TZeichenflaeche {
public:
  virtual ~TZeichenflaeche() = default;
  virtual void SetzeSchrift(const std::string& name, int32_t hoehe, bool fett) = 0;
  virtual void Text(int32_t x, int32_t y, const std::string& text) = 0;
  virtual void FuelleRechteck(const TRechteck& r, TFarbe farbe) = 0;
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
