// zeichenfunktionen.h: the drawing kit of the system schemes: pipes between
// the component pictures, a transparent copy of a picture, and the small
// sketches of a collector's tilt and orientation in the dialogs.
//
// Coordinates are pixels of the scheme picture; pens are one pixel wide
// unless said otherwise, and a line leaves out its end point.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/komponenten/zeichnen.h"

// The shading of a pipe: entries 0 and 5 are the white edge lines, 1 to 4
// the inner colours a, b, b, a.
using TRohrpalette = std::array<TFarbe, 6>;

// Kinds of pipe, by the number zeichneRohr takes.
enum TRohrart : int32_t {
  rohrGrau = 0,       // four lines, light grey
  rohrVoll = 1,       // four lines, white edges around a light grey core
  rohrGepunktet = 2,  // two dotted lines
  rohrSchraeg = 3,    // four lines, straight from point to point
  rohrBreit = 10,     // ten lines
};

// Kinds 0 to 2: a = b = light grey (208, 216, 218); kind 3: a = (160, 160,
// 164), b = (128, 128, 128); any other kind sets only the white edges.
void setzeRohrfarben(TRohrpalette& palette, int32_t art);

// One pipe from (x1, y1) to (x2, y2), its lines side by side to the right of
// a vertical and below a horizontal course. A pipe that is neither runs
// straight for kind 3 and otherwise as an L: first vertically, then
// horizontally, with its corner at y2 (the lines nested so that they do not
// cross). The surface's pen is as before afterwards.
void zeichneRohr(TZeichenflaeche& flaeche, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t art);
// A four-line pipe's middle lies this far right of or below the point it
// is drawn from [px].
inline constexpr int32_t Rohrmitte = 2;

// A pipe that leaves the straight way: with umwegX > 0 horizontally from the
// end of smaller x to x = umwegX, along it and on to the other end; else with
// umwegY > 0 vertically from the end of smaller y to y = umwegY, along it
// and on, its lines nested so that none crosses another at a corner.
// Vertical and horizontal pipes run straight as in zeichneRohr; a pipe that
// is neither and has no detour is not drawn.
void zeichneRohrUmweg(TZeichenflaeche& flaeche, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t art,
                      int32_t umwegY, int32_t umwegX);

// Sketch of a collector tilted by `winkel` [rad] on a ground line, with the
// arc of the angle, on a box of the given size [pixels]. The brush is as
// before afterwards.
void zeichneNeigungswinkel(TZeichenflaeche& flaeche, int32_t breite, int32_t hoehe, double winkel);

// Compass with the collector's orientation `azimut` [rad; 0 south, positive
// towards west] as a red arrow and a grey tail, on a box of the given size.
void zeichneAusrichtung(TZeichenflaeche& flaeche, int32_t breite, int32_t hoehe, double azimut);

// Copies every pixel of `quelle` whose colour differs from its top left pixel
// to (x + i, y + j) of `ziel`; a picture of one colour copies nothing.
void kopiereBildTransparent(TBild& quelle, TBild& ziel, int32_t x, int32_t y);
// The picture file `datei` of the standard pictures copied so onto `ziel`
// at (x, y); a file that is missing or unreadable leaves `ziel` as it was.
void kopiereStandardbild(TBild& ziel, const std::string& datei, int32_t x, int32_t y);
// The picture file `datei` of the standard pictures stretched into the
// rectangle `r` of `ziel`; a file that is missing or unreadable leaves
// `ziel` as it was (false).
bool zeichneBilddatei(TBild& ziel, const std::string& datei, const TRechteck& r);

// The symbol of a speed controller in the rectangle: filled grey, framed
// black, and a black wedge from the top left corner to a third of the width
// at half the height and on to the bottom left corner. Pen and brush are as
// before afterwards.
void ZeichneKeilsymbol(TZeichenflaeche& flaeche, const TRechteck& r);

// The surface to draw a live state on: `arbeitsbild` made anew when it is
// missing or of another size than `bild`, and `bild` copied onto it;
// nullptr when no picture can be made.
TZeichenflaeche* Arbeitskopie(std::unique_ptr<TBild>& arbeitsbild, TBild& bild);

// The colour of a temperature in the live drawing of tanks, boilers,
// exchangers and heating circuits: the temperature rounded to whole degrees
// (half to even) and held to 0..100 °C, looked up in the program's
// temperature scale (InitTemperaturFarben fills it at start).
TFarbe Temperaturfarbe(double grad);
