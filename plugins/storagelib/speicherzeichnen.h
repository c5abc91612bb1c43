// speicherzeichnen.h: the pieces of the tank pictures in the system scheme.
//
// A tank draws its picture in initpaint: the component base loads the class
// picture, and the tank adds pipes, valves, pumps, sensors, exchangers and
// heaters with these primitives at the relative heights of its connections.
// Every primitive draws straight into the picture it is given. Symbols are
// loaded by name from the standard-bitmaps folder; a symbol that is missing
// or unreadable draws nothing and is noted in the debug log, so a missing
// file never ends the drawing of the scheme.
//
// Coordinates are pixels, y downwards; W and H are the picture's width and
// height; y(h) is HoeheZuPixel(H, 12, h); k is Wandabstand.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/komponenten/zeichnen.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

// A sensor of a sensor list: kind 0 and 1 the left-hand symbol at two x
// positions, 2 the right-hand one; h the relative height.
struct Sensormarke {
  int32_t Art = 0;
  double Hoehe = 0;
};

// The row of relative height h (0 the bottom connection, 1 the top one):
// H - R((H - T - 15) h) - 10, halves to even. With T = 12: y(0) = H - 10,
// y(1) = 17.
int32_t HoeheZuPixel(int32_t H, int32_t T, double h);
// The tank wall's distance from either picture edge: 45 from 120 pixels of
// width, else 30.
int32_t Wandabstand(const TBild& bild);
// More than 120 pixels wide (exactly 120 is not wide, though its wall
// distance is already 45).
bool IstBreitesBild(const TBild& bild);

// A symbol of the standard-bitmaps folder; nullptr (and a debug line) when it
// cannot be read.
std::unique_ptr<TBild> LadeSpeichersymbol(const std::string& name);
// The blank ground of the coil exchangers: 50 x 42 white pixels.
std::unique_ptr<TBild> LEER();

// Symbols.
void ZeichneZirkulation(TBild& bild, int32_t y);
void ZeichneZirkulationLinks(TBild& bild, int32_t y);
void ZeichneWTPumpeLinks(TBild& bild);
void ZeichneWTPumpeRechts(TBild& bild, int32_t abstand);
void ZeichneWTPumpeLinksUnten(TBild& bild, int32_t abstand);
void ZeichnePumpeUnten(TBild& bild);
// The cold-water inlet's arrow at row y, with `amRand` at the right edge,
// where a pipe from the right meets the arrow's tail; answers that point
// (zeichneRohr coordinates).
TPunkt ZeichneKaltwasser(TBild& bild, int32_t y, bool amRand = false);
void ZeichneWasseranschluesse(TBild& bild);
void Zeichne3WegeHzg(TBild& bild, int32_t y);
void Zeichne3WegeHzgRechts(TBild& bild, double h);
// position 0..3: the valve's distance from the right edge 23, 3, 23 or 11
// pixels from the left (o = W - 23, 3, 23, 11).
void Zeichne3WegeSpeicher(TBild& bild, int32_t position, double h);
void Zeichne3WegeSpeicherLinks(TBild& bild, int32_t position, double h);
void ZeichneHeizstab(TBild& bild, int32_t y);
// The burner of fuel 3 (wood), 4 (oil) or any other (gas).
void ZeichneDirektbefeuerung(TBild& bild, int32_t y, int32_t brennstoff);
// Each sensor's symbol at its kind's x and y(h) - 2; an empty list draws
// nothing.
void ZeichneFuehler(TBild& bild, const std::vector<Sensormarke>& liste);
// A heating circuit's branches on a boiler, with the 3-way valve: each
// present branch's supply from the circuit's picture's bottom edge at p
// (its top left lies HeizkreisbildHoehe above) down to the boiler's flow
// and its return to the boiler's return, the boiler's picture at q; the
// valve on the flow between the branches and the boiler, its third way
// down to the return.
void Zeichne3WegeVentil(TBild& bild, bool erster, bool zweiter, TPunkt p, TPunkt q);

// Pipes.
void ZeichneSteuerleitungRechts(TBild& bild);
// The stub leaving the bottom edge; where it ends.
TPunkt ZeichneStutzenUnten(TBild& bild);
// The hot-water pipe from the tank's top to the top edge near the right;
// where it ends at the top edge.
TPunkt ZeichneRohrRechts(TBild& bild);
TPunkt ZeichneRohrRechtsVersetzt(TBild& bild, int32_t versatz);
void ZeichneRohrOben(TBild& bild);
void ZeichneRohrUntenMitte(TBild& bild);
void ZeichneRohrUntenRechts(TBild& bild);
void ZeichneRohrLinks(TBild& bild, int32_t y);
// The connection pipes return where they leave the picture (see
// Speicheranschlusspaar).
TPunkt ZeichneAnschlussRechts(TBild& bild, int32_t abstand, double h);
// Two connections entering from the left at H - 45 and H - 19, ending at the
// wall (k + 17 when shifted, for a lance); their vertical legs never meet.
Speicheranschlusspaar ZeichneAnschlusspaar(TBild& bild, bool versetzt, double h1, double h2);
// The same with the entries at H - d1 and H - d2.
Speicheranschlusspaar ZeichneAnschlusspaarVersetzt(TBild& bild, int32_t d1, int32_t d2, double h1, double h2);
// An exchanger's two connections leaving to the right, to H - d1 and H - d2
// (one pipe when both heights are the same row); layout 0..2 places the
// second vertical leg.
Speicheranschlusspaar ZeichneWTAnschluesse(TBild& bild, int32_t d1, int32_t d2, double h1, double h2, int32_t layout);

// Heat exchangers: types 0..4 coils (front and back lines, back lines from
// the left), 5 and 6 the combination tanks' exchangers, 7 the lance; centred
// between the rows `oben` and `unten`. Any other type draws nothing and is
// noted in the debug log.
void WTZeichnen(TBild& bild, int32_t oben, int32_t unten, int32_t typ);
void ZeichneLanze(TBild& bild);
// The coil in the rectangle of a surface: n = (height - 4) div 8 turns, at
// least 2; back bands first, front bands on top.
void ZeichneWendel(TZeichenflaeche& flaeche, const TRechteck& r, bool vorn, bool hinten, bool hintenLinks);
// One band of a coil: four one-pixel lines in the pipe shading, light grey in
// front, grey behind (a back band starts one pixel nearer its end). The
// surface's pen is kept.
void ZeichneRohrband(TZeichenflaeche& flaeche, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool vorn);
// The lance's marks: black 2 x 2 squares at x 24, every 5 rows from -2.
void ZeichneLanzenmarken(TZeichenflaeche& flaeche, int32_t hoehe);

// The buffer tank's primitives at fixed positions.
void ZeichneLadeventil(TBild& bild, int32_t variante, double h);
void ZeichnePufferAnschluesse(TBild& bild, double h1, double h2);
void ZeichnePufferFuehler(TBild& bild, const std::vector<Sensormarke>& liste);
