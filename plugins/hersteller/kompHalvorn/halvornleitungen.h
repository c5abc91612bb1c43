// halvornleitungen.h: how Halvorn's schemes draw what joins their parts:
// pipes of five parallel lines, flow arrows, valves and pumps, and the
// groups of them that each scheme repeats. Every point is in pixels of the
// picture, x to the right, y downwards; the picture's pen and brush are
// the same afterwards.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/komponenten/zeichnen.h"

enum THVLeitungsart : int32_t { LeitungVoll = 0, LeitungGestrichelt = 1 };
enum THVLeitungsfarbe : int32_t { LeitungVorlauf = 0, LeitungRuecklauf = 1 };  // red, blue
enum THVRichtung : int32_t { RichtungLinks = 0, RichtungRechts = 1, RichtungOben = 2, RichtungUnten = 3 };

// The colours of the five lines of a pipe: all red for the flow, all blue
// for the return.
void setzeLeitungsfarben(std::array<TFarbe, 5>& farben, int32_t art, int32_t farbe);
// A pipe from (x1, y1) to (x2, y2): straight when the points share x or y,
// else an L whose vertical leg runs at x1 and whose horizontal leg at y2.
void zeichneLeitung(TBild& bild, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t art, int32_t farbe);
// A filled black arrow pointing right in the rectangle.
void zeichnePfeil(TBild& bild, const TRechteck& r);
// A valve: a white box, framed black and grey, with its diagonal.
void zeichneVentil(TBild& bild, const TRechteck& r);
// A pump: a white disc in a grey and a black ring, the chevron in the
// picture's own pen pointing in the direction.
void zeichnePumpe(TBild& bild, const TRechteck& r, int32_t richtung);

// A pipe between two stubs, each the middle of a pipe's end on a picture's
// edge: its vertical leg leaves `von` (on a top or bottom edge), its
// horizontal leg enters `nach` (on a left or right edge); both ends reach
// two pixels into the pictures, so that no gap shows beside them.
void zeichneAnschlussleitung(TBild& bild, TPunkt von, TPunkt nach, int32_t farbe, int32_t art = LeitungVoll);

// The pipe groups, each between the parts it joins, given by their pictures'
// top left corners (their pipes' stubs in halvornbildorte.h).
// The cold water with its arrow into the store's stub `ziel` on its left
// edge.
void zeichneRuecklaufpfeil(TBild& bild, TPunkt ziel);
// From the second store's stub `ziel` on its left edge into the first
// store's foot; with the circulation loop from the hot water (the pipe at
// `warmwasserX` above the first store) on to it.
void zeichneSpeicherVorlauf(TBild& bild, TPunkt erster, TPunkt ziel, int32_t warmwasserX, bool zirkulation);
void zeichneZirkulationskreis(TBild& bild, TPunkt erster, int32_t zielY, int32_t warmwasserX);
// The heating buffer's collector loop along the scheme's bottom, its flow
// centred on `unten`, to the stubs of the field's side (on a bottom edge).
void zeichneKollektorkreisleitung(TBild& bild, TPunkt puffer, TPunkt feldVorlauf, TPunkt feldRuecklauf, int32_t unten);
// The heating circuit's flow and return down to the heating buffer's right.
void zeichneHeizkreisleitung(TBild& bild, TPunkt heizkreis, TPunkt puffer);
// The combination system's heating circuit: its flow from the boiler's
// flow, its return into the top of the store.
void zeichneKombiheizung(TBild& bild, TPunkt heizkreis, TPunkt kessel, TPunkt speicher);
// The hot water from the consumer down into the store's top left; with its
// circulation line.
void zeichneVerbraucherleitung(TBild& bild, TPunkt verbraucher, TPunkt speicher, bool zirkulation);
// The pool's flow and return from the field's bottom into the pool's right
// wall.
void zeichnePoolleitung(TBild& bild, TPunkt feld, TPunkt pool);
// With the pool's exchanger: from the field into the exchanger below the
// pool and from the exchanger into the pool's left wall.
void zeichnePooltauscherleitung(TBild& bild, TPunkt feld, TPunkt tauscher, TPunkt pool);
// The boiler's flow and return rising into the store's pair on the right,
// with valve and pump.
void zeichneKesselanschluss(TBild& bild, TPunkt kessel, TPunkt speicher);
