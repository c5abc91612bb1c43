// The catalogue tanks: the empty tank bodies of the buffer, hot-water and
// preheating tank, which the tanks fill with the connections of their
// circuits, and the symbol of the cold-water admixture at the hot-water
// exit (its top left pixel white: it is copied leaving out that colour).
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

constexpr int Breite = 130, Hoehe = 190;

void puffer(QPainter& p) { tank(p, Breite, Hoehe, QColor(0xF4, 0xE6, 0xDA)); }
void warmwasser(QPainter& p) { tank(p, Breite, Hoehe, QColor(0xE2, 0xEC, 0xF4)); }
// The preheating tank: the hot-water tank's body, cooler below than above.
void vorwaermung(QPainter& p) {
  tank(p, Breite, Hoehe, QColor(0xE2, 0xEC, 0xF4));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xCC, 0xDE, 0xF0));
  p.drawRoundedRect(QRectF(46, Hoehe / 2, Breite - 92, Hoehe / 2 - 8), 10, 10);
}

// A mixing valve: two triangles tip to tip, the cold-water way from below
// in blue, the mixed water leaving to the right in red.
void beimischung(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Warm.lighter(150));
  p.drawPolygon(QPolygonF({QPointF(1, 2), QPointF(9, 7), QPointF(1, 12)}));
  p.drawPolygon(QPolygonF({QPointF(17, 2), QPointF(9, 7), QPointF(17, 12)}));
  p.setBrush(Wasser.lighter(140));
  p.drawPolygon(QPolygonF({QPointF(9, 7), QPointF(5, 15), QPointF(13, 15)}));
}

}  // namespace

std::vector<TBildzeichnung> Orvatbilder() {
  return {
      {"standardbitmaps/pufferspeicherorvat.bmp", Breite, Hoehe, puffer},
      {"standardbitmaps/wwspeicherorvat.bmp", Breite, Hoehe, warmwasser},
      {"standardbitmaps/wwspeicherorvatvorwaerm.bmp", Breite, Hoehe, vorwaermung},
      {"standardbitmaps/kwbeimischung.bmp", 19, 16, beimischung},
  };
}
