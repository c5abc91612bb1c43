// The class pictures of the hot-water consumer and of its load profile.
#include <QPainterPath>
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

const QColor Armatur(0x90, 0x98, 0xA0);

// The consumer: a tap over a basin, fed by the hot-water pipe from below
// (where it meets the store) and running water. The bottom right stays free
// for the circulation's pump and return pipe (the consumer copies the
// circulation picture to (46, 50) when it has one).
void warmwasserverbraucher(QPainter& p) {
  p.setPen(QPen(Warm, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(12, 70), QPointF(12, 18));
  p.drawLine(QPointF(12, 18), QPointF(36, 18));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Armatur);
  p.drawRect(QRectF(34, 12, 22, 12));  // the valve body
  p.drawRect(QRectF(41, 4, 8, 8));     // its handle
  p.drawPolygon(QPolygonF({QPointF(54, 16), QPointF(66, 16), QPointF(66, 26), QPointF(61, 26), QPointF(61, 21),
                           QPointF(54, 21)}));  // the spout
  p.setPen(QPen(Wasser, 2, Qt::DashLine));
  p.drawLine(QPointF(63.5, 28), QPointF(63.5, 36));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xE8, 0xEE, 0xF4));
  QPainterPath becken;
  becken.moveTo(44, 36);
  becken.lineTo(79, 36);
  becken.quadTo(78, 47, 61.5, 47);
  becken.quadTo(45, 47, 44, 36);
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
