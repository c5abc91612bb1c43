// The system controller of the buffer-store systems: a wall-mounted control
// unit with its display and keys, placed above the buffer store in the
// scheme (52 x 40; it is not copied transparently, so its white ground
// stays).
#include "bildzeichnung.h"

namespace {

constexpr int Breite = 52, Hoehe = 40;

const QColor Gehaeuse(0xE4, 0xE8, 0xEC);
const QColor Anzeige(0x9C, 0xC8, 0x8C);

void regler(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Gehaeuse);
  p.drawRoundedRect(QRectF(1.5, 1.5, Breite - 3, Hoehe - 3), 4, 4);
  // The display with a curve on it.
  p.setBrush(Anzeige);
  p.drawRect(QRectF(7.5, 6.5, 26, 15));
  p.setPen(QPen(Rahmen, 1));
  p.drawLine(QPointF(10, 18), QPointF(17, 14));
  p.drawLine(QPointF(17, 14), QPointF(24, 15));
  p.drawLine(QPointF(24, 15), QPointF(31, 9));
  // The knob and three keys.
  p.setBrush(Warm);
  p.drawEllipse(QRectF(37.5, 7.5, 9, 9));
  p.setBrush(Wasser.lighter(150));
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(8.5 + i * 9, 27.5, 6, 5));
  // The sensor lead down to the store.
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(42, 24), QPointF(42, Hoehe - 2));
}

}  // namespace

std::vector<TBildzeichnung> Reglerbilder() { return {{"standardbitmaps/corvellregler.bmp", Breite, Hoehe, regler}}; }
