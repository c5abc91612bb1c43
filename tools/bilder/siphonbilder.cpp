// The thermosiphon system's scheme picture: the collector on the roof with
// the horizontal store above its upper end, the gravity loop between them,
// the cold water into the store and the pipes to the places where the
// system puts the heater's picture (at 150, 20) and the consumer's (at
// 200, 8). The system writes the number of systems at (50, 150) below.
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

constexpr int Breite = 350, Hoehe = 200;

const QColor Absorber(0x20, 0x30, 0x60);
const QColor Glas(0xC8, 0xDC, 0xF0);
const QColor Daemmung(0xE8, 0xE4, 0xD8);

// A pipe of 3 pixels along the points.
void rohr(QPainter& p, const QColor& farbe, std::initializer_list<QPointF> punkte) {
  p.setPen(QPen(farbe, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF(punkte));
}

// The collector seen from the side, tilted up to the right, on its frame.
void kollektor(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xB0, 0xB0, 0xB8));
  p.drawPolygon(QPolygonF({QPointF(22, 138), QPointF(100, 78), QPointF(106, 84), QPointF(28, 144)}));
  p.setBrush(Absorber);
  p.drawPolygon(QPolygonF({QPointF(20, 134), QPointF(98, 74), QPointF(102, 78), QPointF(24, 138)}));
  p.setPen(QPen(Glas, 1));
  for (int i = 1; i < 6; ++i) {
    const double t = i / 6.0;
    p.drawLine(QPointF(20 + 78 * t, 134 - 60 * t), QPointF(24 + 78 * t, 138 - 60 * t));
  }
  // The stand under the upper end.
  p.setPen(QPen(Rahmen, 2));
  p.drawLine(QPointF(100, 84), QPointF(100, 144));
  p.drawLine(QPointF(16, 144), QPointF(112, 144));
}

// The store lying on its side: insulated mantle, warm water at the top.
void speicher(QPainter& p) {
  p.setPen(QPen(Rahmen, 1.5));
  p.setBrush(Daemmung);
  p.drawRoundedRect(QRectF(52, 18, 86, 42), 16, 16);
  QLinearGradient verlauf(0, 24, 0, 54);
  verlauf.setColorAt(0, Warm.lighter(150));
  verlauf.setColorAt(1, Wasser.lighter(160));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(verlauf);
  p.drawRoundedRect(QRectF(57, 23, 76, 32), 12, 12);
  // The store's feet on the collector's frame.
  p.setPen(QPen(Rahmen, 2));
  p.drawLine(QPointF(120, 60), QPointF(120, 84));
}

void thermosiphon(QPainter& p) {
  // The gravity loop: the warm water rises from the collector's upper end
  // into the store, the cool water sinks from the store's bottom to the
  // collector's lower end.
  rohr(p, Warm, {QPointF(97, 74), QPointF(97, 56)});
  rohr(p, Wasser, {QPointF(66, 56), QPointF(66, 66), QPointF(12, 66), QPointF(12, 132), QPointF(20, 132)});
  // Cold water into the store.
  rohr(p, Wasser, {QPointF(0, 40), QPointF(40, 40), QPointF(40, 48), QPointF(57, 48)});
  kollektor(p);
  speicher(p);
  // The store's hot water to the heater's lower connection, the heater's
  // upper one over the heater and the consumer round to the consumer's
  // pipe, which comes in from below.
  rohr(p, Warm, {QPointF(133, 30), QPointF(140, 30), QPointF(140, 95), QPointF(152, 95)});
  rohr(p, Warm,
       {QPointF(152, 35), QPointF(146, 35), QPointF(146, 4), QPointF(292, 4), QPointF(292, 100), QPointF(212, 100),
        QPointF(212, 77)});
}

}  // namespace

std::vector<TBildzeichnung> Siphonbilder() {
  return {{"extrabitmaps/satypsiphon.bmp", Breite, Hoehe, thermosiphon}};
}
