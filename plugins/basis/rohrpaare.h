// rohrpaare.h: the pairs of flow and return pipes that the buffer and combi
// systems draw into their scheme pictures, all as solid pipes (rohrVoll).
//
// P = (px, py) is the connection point of a store, Q = (qx, qy) the second
// point each routine names (the scheme's offset or the other end).
#pragma once

#include <cstdint>

#include "foundation/komponenten/zeichnen.h"

// Flow and return from x = px - qx to x - qx, at y0 - 19 and y0 - 45 where
// y0 = py - qy + 60.
void zeichneRohrpaar(TBild& schema, TPunkt p, TPunkt q, int32_t x);
// The same pair to x1, and a second pair 60 pixels lower to x2.
void zeichneZweiRohrpaare(TBild& schema, TPunkt p, TPunkt q, int32_t x1, int32_t x2);
// The pool systems' three pairs: the two pairs to xC and xB, and a third
// pair 60 pixels below them to xA.
void zeichneDreiRohrpaare(TBild& schema, TPunkt p, TPunkt q, int32_t xA, int32_t xB, int32_t xC);
// The connection pipes of a buffer store between P and the store at qx, the
// return `hoehe` below the flow, with the optional first and second pair
// rising from 22 pixels above.
void zeichneAnschlussrohre(TBild& schema, bool erstes, bool zweites, TPunkt p, TPunkt q, int32_t hoehe);
// The heating circuits' pipes from the bottom of their picture, which ends
// at Q, down and left to P: each supply to P, each return 15 pixels below;
// `erstes` the low-temperature circuit, `zweites` the high-temperature one.
void zeichneAnschlussrohreLinks(TBild& schema, bool erstes, bool zweites, TPunkt p, TPunkt q);
// The optional pipe pairs right of P (buffer types with fresh-water station).
void zeichneAnschlussrohreRechts(TBild& schema, bool erstes, bool zweites, TPunkt p, TPunkt q);
