// vektorzeichnung.h: vector drawings (SVG) on the foundation's surface, for
// the pictures that reports take up at any scale.
//
// The windowed program installs a backend on a GUI toolkit; without one no
// vector drawing can be made, so a batch run and the tests need no display.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/komponenten/zeichnen.h"

class TVektorBackend {
 public:
  virtual ~TVektorBackend() = default;
  // A white drawing of that size [px]. It cannot be loaded; saving it ends
  // the drawing.
  virtual std::unique_ptr<TBild> NeueVektorzeichnung(int32_t breite, int32_t hoehe) = 0;
};

// Installs the backend (nullptr: none); the caller keeps ownership.
void SetzeVektorBackend(TVektorBackend* backend);
// A new vector drawing, or nullptr without a backend.
std::unique_ptr<TBild> NeueVektorzeichnung(int32_t breite, int32_t hoehe);
