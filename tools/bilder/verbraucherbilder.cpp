// The class pictures of the hot-water consumer and of its load profile.
#include <QPainterPath>
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

const QColor Armatur(0x90, 0x98, 0xA0);

// The consumer: a tap over a basin, fed by the hot-water pipe from below
// (where it meets the store) and running water.
void warmwasserverbraucher(QPainter& p) {
  p.setPen(QPen(Warm, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(12, 69), QPointF(12, 22));
  p.drawLine(QPointF(12, 22), QPointF(36, 22));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Armatur);
  p.drawRect(QRectF(34, 16, 22, 12));  // the valve body
  p.drawRect(QRectF(41, 8, 8, 8));     // its handle
  p.drawPolygon(QPolygonF({QPointF(54, 20), QPointF(66, 20), QPointF(66, 30), QPointF(61, 30), QPointF(61, 25),
                           QPointF(54, 25)}));  // the spout
  p.setPen(QPen(Wasser, 2, Qt::DashLine));
  p.drawLine(QPointF(63.5, 32), QPointF(63.5, 52));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xE8, 0xEE, 0xF4));
  QPainterPath becken;
  becken.moveTo(44, 52);
  becken.lineTo(79, 52);
  becken.quadTo(78, 66, 61.5, 66);
  becken.quadTo(45, 66, 44, 52);
  p.drawPath(becken);
}

// The load profile: a day's draw as bars over the hours.
void lastgang(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(4, 4), QPointF(4, 36));
  p.drawLine(QPointF(4, 36), QPointF(58, 36));
  const int anteile[] = {2, 1, 1, 3, 9, 12, 7, 4, 3, 5, 6, 4, 3, 4, 8, 11, 9, 5};
  p.setPen(Qt::NoPen);
  p.setBrush(Wasser);
  for (int i = 0; i < 18; ++i) p.drawRect(QRectF(6 + 3 * i, 35 - 2.5 * anteile[i], 2, 2.5 * anteile[i]));
}

}  // namespace

std::vector<TBildzeichnung> Verbraucherbilder() {
  return {
      {"standardbitmaps/Warmwasserverbraucher.bmp", 80, 70, warmwasserverbraucher},
      {"standardbitmaps/Lastgang.bmp", 60, 40, lastgang},
  };
}
