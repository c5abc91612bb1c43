// The tube orientation of an evacuated-tube collector in the loop dialog:
// a collector on its frame with the tubes along the slope ("laEngs") or
// across it ("quer").
#include "bildzeichnung.h"

namespace {

constexpr int Breite = 64, Hoehe = 48;

const QColor Glas(0xD8, 0xE8, 0xF4);
const QColor Absorber(0x30, 0x40, 0x60);

// The collector's frame with n tubes; `laengs`: the tubes run from the
// bottom to the top of the collector.
void roehren(QPainter& p, bool laengs) {
  p.fillRect(0, 0, Breite, Hoehe, Qt::white);
  const QRectF feld(8, 6, 48, 36);
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xC0, 0xC4, 0xC8));
  p.drawRect(feld);
  constexpr int Anzahl = 6;
  for (int i = 0; i < Anzahl; ++i) {
    const QRectF roehre = laengs ? QRectF(feld.left() + 2 + i * 7.5, feld.top() + 2, 6, feld.height() - 4)
                                 : QRectF(feld.left() + 2, feld.top() + 2 + i * 5.5, feld.width() - 4, 4.5);
    p.setPen(QPen(Rahmen, 0.5));
    p.setBrush(Glas);
    p.drawRoundedRect(roehre, 2, 2);
    p.setPen(QPen(Absorber, 1.5));
    if (laengs)
      p.drawLine(QPointF(roehre.center().x(), roehre.top() + 2), QPointF(roehre.center().x(), roehre.bottom() - 2));
    else
      p.drawLine(QPointF(roehre.left() + 2, roehre.center().y()), QPointF(roehre.right() - 2, roehre.center().y()));
  }
  // The header pipe: at the top for tubes along the slope, at the side for
  // tubes across it.
  p.setPen(QPen(Warm, 2));
  if (laengs)
    p.drawLine(QPointF(feld.left(), feld.top() - 2), QPointF(feld.right(), feld.top() - 2));
  else
    p.drawLine(QPointF(feld.right() + 2, feld.top()), QPointF(feld.right() + 2, feld.bottom()));
}

}  // namespace

std::vector<TBildzeichnung> Roehrenbilder() {
  return {
      {"Buttonbitmap/RohrenA.bmp", Breite, Hoehe, [](QPainter& p) { roehren(p, true); }},
      {"Buttonbitmap/RohrenB.bmp", Breite, Hoehe, [](QPainter& p) { roehren(p, false); }},
  };
}
