// The target-temperature collector loop on its own: the pipes from the
// collector loop above (its connections at x 10 and 71) down to the external
// heat exchanger, which stands at (100, 130), and on to the consumer at the
// right edge; the pump sits on the return.
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

void kollektorkreis06(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Warm, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.drawPolyline(QPolygonF({QPointF(71, 110), QPointF(71, 190), QPointF(200, 190)}));
  p.setPen(QPen(Wasser, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.drawPolyline(QPolygonF({QPointF(200, 214), QPointF(10, 214), QPointF(10, 110)}));
  p.translate(3, 153);
  Pumpensymbol(p);
}

}  // namespace

std::vector<TBildzeichnung> Kollektorkreisbilder() {
  return {{"standardbitmaps/Kollektorkreis06.bmp", 200, 260, kollektorkreis06}};
}
