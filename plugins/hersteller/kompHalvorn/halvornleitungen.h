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

// The pipe groups at the point (a, b), each as its scheme places it.
// Heating circuit to the combination store.
void zeichneKombiVerbindung(TBild& bild, TPunkt p);
// The return into the collector field with its arrow.
void zeichneRuecklaufpfeil(TBild& bild, TPunkt p);
// From the first store's top into the second store; with the circulation
// loop between them.
void zeichneSpeicherVorlauf(TBild& bild, TPunkt p, bool zirkulation);
void zeichneZirkulationskreis(TBild& bild, TPunkt p);
// The collector loop's flow and return along the bottom of the scheme.
void zeichneKollektorkreisleitung(TBild& bild, TPunkt p);
// The hot water up to the consumer; with its circulation line.
void zeichneVerbraucherleitung(TBild& bild, TPunkt p, bool zirkulation);
// The boiler's flow and return into the store, with valve and pump: kind A
// rising to a store on the right, kind B falling to it.
void zeichneKesselanschlussA(TBild& bild, TPunkt p);
void zeichneKesselanschlussB(TBild& bild, TPunkt p);
