#include "plugins/basis/rohrpaare.h"

#include <utility>

#include "plugins/basis/zeichenfunktionen.h"

namespace {

void rohr(TBild& schema, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  zeichneRohr(schema.Zeichenflaeche(), x1, y1, x2, y2, rohrVoll);
}

// Flow at y0 - 19 and return at y0 - 45, from x1 to x2.
void paar(TBild& schema, int32_t x1, int32_t x2, int32_t y0) {
  rohr(schema, x1, y0 - 19, x2, y0 - 19);
  rohr(schema, x1, y0 - 45, x2, y0 - 45);
}

// The circuits' supply and return leave the bottom of their 90 pixels wide
// picture, which ends at Q, this far left of Q (the low-temperature circuit
// right of the high-temperature one).
constexpr int32_t KreisNT[2] = {59, 48}, KreisHT[2] = {82, 71};

}  // namespace

void zeichneRohrpaar(TBild& schema, TPunkt p, TPunkt q, int32_t x) { paar(schema, p.X - q.X, x - q.X, p.Y - q.Y + 60); }

// Both pairs end at their x moved by the same offset.
void zeichneZweiRohrpaare(TBild& schema, TPunkt p, TPunkt q, int32_t x1, int32_t x2) {
  paar(schema, p.X - q.X, x1 - q.X, p.Y - q.Y + 60);
  paar(schema, p.X - q.X, x2 - q.X, p.Y - q.Y + 120);
}

// The third pair ends at its x moved by the same offset as the first two.
void zeichneDreiRohrpaare(TBild& schema, TPunkt p, TPunkt q, int32_t xA, int32_t xB, int32_t xC) {
  zeichneZweiRohrpaare(schema, p, q, xC, xB);
  paar(schema, p.X - q.X, xA - q.X, p.Y - q.Y + 180);
}

void zeichneAnschlussrohre(TBild& schema, bool erstes, bool zweites, TPunkt p, TPunkt q, int32_t hoehe) {
  // The horizontal pipes end where the outermost pair wanted rises.
  const int32_t g = zweites ? 33 : erstes ? 8 : 0, h = zweites ? 47 : erstes ? 22 : 0;
  rohr(schema, p.X, p.Y, q.X + g, p.Y);
  rohr(schema, p.X, p.Y + hoehe, q.X + h, p.Y + hoehe);
  if (erstes) {
    rohr(schema, q.X + 8, p.Y - 22, q.X + 6, p.Y);
    rohr(schema, q.X + 22, p.Y - 22, q.X + 16, p.Y + hoehe);
  }
  if (zweites) {
    rohr(schema, q.X + 33, p.Y - 22, q.X + 27, p.Y);
    rohr(schema, q.X + 47, p.Y - 22, q.X + 41, p.Y + hoehe);
  }
}

void zeichneAnschlussrohreLinks(TBild& schema, bool erstes, bool zweites, TPunkt p, TPunkt q) {
  const int32_t e = p.X - 1;
  for (const auto& [gewuenscht, kreis] : {std::pair{erstes, KreisNT}, std::pair{zweites, KreisHT}}) {
    if (!gewuenscht) continue;
    rohr(schema, q.X - kreis[0], q.Y - 1, e, p.Y);
    rohr(schema, q.X - kreis[1], q.Y - 1, e, p.Y + 15);
  }
}

// Both pipes of a pair start beside P, 20 pixels above it.
void zeichneAnschlussrohreRechts(TBild& schema, bool erstes, bool zweites, TPunkt p, TPunkt q) {
  const int32_t y = p.Y - 20;
  if (erstes) {
    rohr(schema, p.X + 8, y, q.X + 8, q.Y);
    rohr(schema, p.X + 22, y, q.X - 18, q.Y + 15);
  }
  if (zweites) {
    rohr(schema, p.X + 33, y, q.X + 33, q.Y);
    rohr(schema, p.X + 47, y, q.X + 7, q.Y + 15);
  }
}
