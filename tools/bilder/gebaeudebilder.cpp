// The slices of the dynamic building's picture, each 61 x 47: the building
// stacks one for its ventilation, one for its heating and one for its
// cooling. Every slice carries the building's two walls over its full
// height, so that stacked slices join into one building.
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

constexpr int Breite = 61, Hoehe = 47;
const QColor Kalt(0x30, 0x90, 0xD0);
const QColor Geraet(0xE4, 0xE4, 0xE8);

void waende(QPainter& p) {
  p.setPen(QPen(Rahmen, 2));
  p.drawLine(QPointF(4, 0), QPointF(4, Hoehe));
  p.drawLine(QPointF(56, 0), QPointF(56, Hoehe));
}

// An arrow of air from a to b (horizontal), its head at b.
void luftpfeil(QPainter& p, const QColor& farbe, QPointF a, QPointF b) {
  p.setPen(QPen(farbe, 2));
  p.drawLine(a, b);
  const double r = b.x() > a.x() ? -5 : 5;
  p.setBrush(farbe);
  p.drawPolygon(QPolygonF({b, QPointF(b.x() + r, b.y() - 4), QPointF(b.x() + r, b.y() + 4)}));
}

// The fan of the air-handling unit: a circle with two blades.
void luefter(QPainter& p, QPointF m) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(m, 6, 6);
  p.setBrush(Rahmen);
  p.drawPolygon(QPolygonF({m, QPointF(m.x() - 2, m.y() - 5), QPointF(m.x() + 2, m.y() - 5)}));
  p.drawPolygon(QPolygonF({m, QPointF(m.x() - 2, m.y() + 5), QPointF(m.x() + 2, m.y() + 5)}));
}

// Exhaust air only: the extract leaves the building through a fan.
void abluft(QPainter& p) {
  waende(p);
  luftpfeil(p, Warm, QPointF(44, 16), QPointF(16, 16));
  luefter(p, QPointF(30, 16));
}

// Supply and exhaust: fresh air in below, extract out above, each with its
// fan.
void abluftzuluft(QPainter& p) {
  waende(p);
  luftpfeil(p, Warm, QPointF(48, 12), QPointF(10, 12));
  luftpfeil(p, Kalt, QPointF(10, 34), QPointF(48, 34));
  luefter(p, QPointF(40, 12));
  luefter(p, QPointF(40, 34));
}

// With heat recovery: the two streams cross in the exchanger.
void abluftzuluftWRG(QPainter& p) {
  abluftzuluft(p);
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Geraet);
  p.drawPolygon(QPolygonF({QPointF(22, 12), QPointF(33, 23), QPointF(22, 34), QPointF(11, 23)}));
  p.drawLine(QPointF(16.5, 17.5), QPointF(27.5, 28.5));
  p.drawLine(QPointF(27.5, 17.5), QPointF(16.5, 28.5));
}

// A radiator on the floor with its supply and return.
void radiator(QPainter& p) {
  waende(p);
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Qt::white);
  for (int i = 0; i < 6; ++i) p.drawRect(QRectF(16 + 5 * i, 14, 4, 22));
  p.setPen(QPen(Warm, 2));
  p.drawLine(QPointF(8, 18), QPointF(16, 18));
  p.setPen(QPen(Wasser, 2));
  p.drawLine(QPointF(45, 32), QPointF(52, 32));
  p.setPen(QPen(Rahmen, 2));
  p.drawLine(QPointF(4, 42), QPointF(56, 42));
}

// The floor heating: a pipe in loops in the screed.
void fussboden(QPainter& p) {
  waende(p);
  p.setPen(QPen(Rahmen, 2));
  p.drawLine(QPointF(4, 30), QPointF(56, 30));
  p.setPen(QPen(Warm, 2));
  p.setBrush(Qt::NoBrush);
  QPolygonF schlange;
  for (int i = 0; i < 6; ++i) {
    const double x = 9 + 7 * i;
    schlange << QPointF(x, i % 2 ? 40 : 34) << QPointF(x, i % 2 ? 34 : 40);
  }
  p.drawPolyline(schlange);
  p.setPen(QPen(Rahmen, 1));
  p.drawLine(QPointF(4, 44), QPointF(56, 44));
}

// A fan convector on the wall blowing cool air into the room.
void konvektor(QPainter& p) {
  waende(p);
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Geraet);
  p.drawRect(QRectF(8, 10, 16, 26));
  luefter(p, QPointF(16, 23));
  luftpfeil(p, Kalt, QPointF(26, 18), QPointF(48, 18));
  luftpfeil(p, Kalt, QPointF(26, 28), QPointF(48, 28));
}

// Cooling ceilings: a panel under the ceiling with cold-water loops, the
// cool air sinking from it.
void kuehldecke(QPainter& p) {
  waende(p);
  p.setPen(QPen(Rahmen, 2));
  p.drawLine(QPointF(4, 4), QPointF(56, 4));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Geraet);
  p.drawRect(QRectF(9, 8, 42, 6));
  p.setPen(QPen(Kalt, 1.5));
  for (int i = 0; i < 6; ++i) p.drawLine(QPointF(12 + 7 * i, 9), QPointF(12 + 7 * i, 13));
  for (int i = 0; i < 3; ++i) {
    const double x = 16 + 14 * i;
    p.setPen(QPen(Kalt, 2));
    p.drawLine(QPointF(x, 18), QPointF(x, 36));
    p.setBrush(Kalt);
    p.drawPolygon(QPolygonF({QPointF(x, 41), QPointF(x - 4, 35), QPointF(x + 4, 35)}));
  }
}

}  // namespace

std::vector<TBildzeichnung> Gebaeudebilder() {
  return {
      {"standardbitmaps/abluft.bmp", Breite, Hoehe, abluft},
      {"standardbitmaps/abluftzuluft.bmp", Breite, Hoehe, abluftzuluft},
      {"standardbitmaps/abluftzuluftWRG.bmp", Breite, Hoehe, abluftzuluftWRG},
      {"standardbitmaps/hzg_radiator.bmp", Breite, Hoehe, radiator},
      {"standardbitmaps/hzg_fussboden.bmp", Breite, Hoehe, fussboden},
      {"standardbitmaps/klt_konvektor.bmp", Breite, Hoehe, konvektor},
      {"standardbitmaps/klt_kuehldecken.bmp", Breite, Hoehe, kuehldecke},
  };
}
