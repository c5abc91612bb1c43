// namensplatz.h: where the name lines of the components stand in a scheme
// drawing (the system's picture in the reports).
//
// A component's two name lines stand at the place its offsets give, under
// its picture. Where that place would cover the picture of another
// component, or anything drawn in a picture (the pipes the system draws in
// its own, the parts of the component's own), or another component's lines,
// or run out of the drawing, the lines move: under the component's own
// picture, above it, to its right or to its left, else to the nearest free
// place below or above, all inside the drawing. Lines that find no free
// place keep theirs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/komponenten/zeichnen.h"

// A component as the scheme drawing shows it [pixels of the drawing].
struct TSchemaKomponente {
  TRechteck Bild;           // right and bottom edges excluded; empty without a picture
  bool Hintergrund = false;  // the drawing's own picture, on which the others lie
  std::array<std::string, 2> Texte;  // the name lines; an empty one is not written
  TPunkt Vorgabe;           // the first line's top left by the component's offsets
  int32_t Zeilenabstand = 0;  // the second line this far below the first
  // Whether the picture shows anything in the box of the drawing (a box
  // that may reach past the picture); none: the picture is blank.
  std::function<bool(const TRechteck&)> Gezeichnet;
};

// Whether the picture, drawn from `ursprung` at the scale, has a pixel in
// the box of the drawing that is neither white nor its transparent colour.
bool BildZeichnetIn(TBild& bild, TPunkt ursprung, double massstab, const TRechteck& kasten);

// Where each component's first line goes (the second keeps its distance),
// with the texts measured on the surface in its current font; `abstand` is
// the gap kept to pictures and between lines of different components
// [pixels]. `zeichnung` is the drawing's extent
// (right and bottom edges excluded).
std::vector<TPunkt> PlatziereNamenszeilen(const std::vector<TSchemaKomponente>& komponenten,
                                          const TZeichenflaeche& flaeche, int32_t abstand, const TRechteck& zeichnung);
