// The manufacturer's logo of the buffer-store system "Seravon 1", drawn
// above its buffer tank in the scheme (51 x 74, stretched there): a sun over
// a stratified tank, warm at the top and cold at the bottom, in a frame.
#include "bildzeichnung.h"

namespace {

constexpr int Breite = 51, Hoehe = 74;

void logo(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(0.5, 0.5, Breite - 1, Hoehe - 1), 6, 6);
  // The sun with its rays.
  const QPointF mitte(25.5, 15.5);
  p.setPen(QPen(Sonne.darker(115), 2));
  for (int i = 0; i < 8; ++i) {
    QLineF strahl(mitte, mitte + QPointF(12, 0));
    strahl.setAngle(i * 45.0);
    p.drawLine(QLineF(strahl.pointAt(0.62), strahl.p2()));
  }
  p.setPen(QPen(Sonne.darker(130), 1));
  p.setBrush(Sonne);
  p.drawEllipse(mitte, 6.5, 6.5);
  // The tank, its layers from warm to cold.
  const QRectF tank(12.5, 31.5, 26, 37);
  QLinearGradient schichten(tank.topLeft(), tank.bottomLeft());
  schichten.setColorAt(0.0, Warm);
  schichten.setColorAt(0.45, Warm.lighter(150));
  schichten.setColorAt(0.55, Wasser.lighter(150));
  schichten.setColorAt(1.0, Wasser);
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(schichten);
  p.drawRoundedRect(tank, 7, 7);
  // The collector flow steered to its height: an arrow into the middle.
  p.setPen(QPen(Warm.darker(120), 2));
  p.drawLine(QPointF(3, 48), QPointF(11, 48));
  p.drawLine(QPointF(8, 45), QPointF(11, 48));
  p.drawLine(QPointF(8, 51), QPointF(11, 48));
}

}  // namespace

std::vector<TBildzeichnung> Seravonbilder() { return {{"standardbitmaps/seravonlogo.bmp", Breite, Hoehe, logo}}; }
