// The hot-water charging systems' class pictures, as the palette shows them:
// the plate exchanger at the bottom left, the tanks and the boiler to its
// right. One tank (170 x 110), the fresh-water preheating with its inlet
// from below (170 x 170), the two tanks in series (170 x 170) and the
// hot-water heater's standby tank without boiler (170 x 110).
#include "bildzeichnung.h"

namespace {

const QColor Mantel(0xE4, 0xEA, 0xF0);

// The exchanger at (x, y): buffer water in from the left, the charged side
// out to the right.
void platte(QPainter& p, double x, double y) {
  Rohrzug(p, Warm, {QPointF(x, y + 6), QPointF(x + 14, y + 6)});
  Rohrzug(p, Wasser.darker(120), {QPointF(x + 14, y + 34), QPointF(x, y + 34)});
  Waermetauscherplatte(p, QRectF(x + 14, y, 16, 40), 4);
}

// A small tank of the given size at (x, y).
void speicher(QPainter& p, double x, double y, int breite, int hoehe, const QColor& inhalt) {
  p.save();
  p.translate(x, y);
  tank(p, breite, hoehe, inhalt, 8);
  p.restore();
}

// The boiler: a box with its flame.
void kessel(QPainter& p, double x, double y) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xD8, 0xD8, 0xDC));
  p.drawRect(QRectF(x, y, 30, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(Warm);
  p.drawEllipse(QRectF(x + 10, y + 20, 10, 14));
}

void einSpeicher(QPainter& p) {
  platte(p, 0, 60);
  Rohrzug(p, Warm, {QPointF(30, 66), QPointF(58, 66)});
  speicher(p, 50, 0, 64, 110, Mantel);
  Rohrzug(p, Warm, {QPointF(130, 30), QPointF(106, 30)});
  kessel(p, 130, 20);
}

void vorwaermung(QPainter& p) {
  platte(p, 0, 110);
  Rohrzug(p, Wasser, {QPointF(84, 160), QPointF(84, 140), QPointF(30, 140)});
  Rohrzug(p, Warm, {QPointF(30, 116), QPointF(62, 116), QPointF(62, 100)});
  speicher(p, 40, 0, 64, 110, Mantel);
  Rohrzug(p, Warm, {QPointF(130, 30), QPointF(96, 30)});
  kessel(p, 130, 20);
}

void zweiSpeicher(QPainter& p) {
  platte(p, 0, 110);
  Rohrzug(p, Warm, {QPointF(30, 116), QPointF(42, 116)});
  speicher(p, 34, 90, 48, 80, Mantel.lighter(104));
  Rohrzug(p, Wasser, {QPointF(74, 100), QPointF(96, 100), QPointF(96, 80)});
  speicher(p, 84, 0, 50, 90, Mantel);
  kessel(p, 138, 20);
}

void bereitschaftsspeicher(QPainter& p) {
  platte(p, 0, 60);
  Rohrzug(p, Warm, {QPointF(30, 66), QPointF(58, 66)});
  speicher(p, 50, 0, 64, 110, Mantel);
}

}  // namespace

std::vector<TBildzeichnung> Bereiterbilder() {
  return {
      {"standardbitmaps/WWbereiterBiv1.bmp", 170, 110, einSpeicher},
      {"standardbitmaps/WWbereiterBiv2.bmp", 170, 170, vorwaermung},
      {"standardbitmaps/WWbereiterBiv3.bmp", 170, 170, zweiSpeicher},
      {"standardbitmaps/WWbereiter.bmp", 170, 110, bereitschaftsspeicher},
  };
}
