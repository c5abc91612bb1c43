// Hot water per floor: the apartment's transfer station and the building's
// group of them, the shut-off valve on an apartment's supply pipe and the
// button of its once-through heater.
#include <QPainterPath>
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

const QColor Wand(0xF0, 0xE0, 0xC0);
const QColor Geraet(0xE8, 0xEC, 0xF0);

// A shut-off valve across a horizontal pipe: two wedges meeting at the
// spindle, the handwheel above.
void absperrventil(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0x60, 0x60, 0x60));
  p.drawPolygon(QPolygonF({QPointF(3, 3), QPointF(10, 6.5), QPointF(3, 10)}));
  p.drawPolygon(QPolygonF({QPointF(17, 3), QPointF(10, 6.5), QPointF(17, 10)}));
  p.drawLine(QPointF(10, 6.5), QPointF(10, 1));
  p.drawLine(QPointF(7, 1), QPointF(13, 1));
}

// The once-through heater: a wall-hung casing with a flame behind its window.
void durchlauferhitzer(QPainter& p, const QRectF& r) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Geraet);
  p.drawRoundedRect(r, 2, 2);
  const QRectF fenster(r.center().x() - r.width() / 4, r.center().y() - r.height() / 6, r.width() / 2,
                       r.height() / 3);
  p.setBrush(Qt::white);
  p.drawRect(fenster);
  QPainterPath flamme;
  flamme.moveTo(fenster.center().x(), fenster.top() + 1);
  flamme.cubicTo(fenster.right() - 1, fenster.center().y(), fenster.right() - 2, fenster.bottom(),
                 fenster.center().x(), fenster.bottom() - 1);
  flamme.cubicTo(fenster.left() + 2, fenster.bottom(), fenster.left() + 1, fenster.center().y(),
                 fenster.center().x(), fenster.top() + 1);
  p.setPen(Qt::NoPen);
  p.setBrush(Warm);
  p.drawPath(flamme);
}

void durchlaufKnopf(QPainter& p) {
  durchlauferhitzer(p, QRectF(7, 3, 18, 22));
  p.setPen(QPen(Wasser, 2));
  p.drawLine(QPointF(12, 25), QPointF(12, 30));
  p.setPen(QPen(Warm, 2));
  p.drawLine(QPointF(20, 25), QPointF(20, 30));
}

// One apartment: its wall, the heater on it and a tap fed from below.
void wohnung(QPainter& p, const QRectF& r) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Wand);
  p.drawRect(r);
  durchlauferhitzer(p, QRectF(r.left() + 6, r.top() + 5, r.width() * 0.3, r.height() - 14));
  p.setPen(QPen(Warm, 2));
  p.drawLine(QPointF(r.left() + 6 + r.width() * 0.15, r.bottom() - 9), QPointF(r.right() - 12, r.bottom() - 9));
  p.drawLine(QPointF(r.right() - 12, r.bottom() - 9), QPointF(r.right() - 12, r.top() + 8));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0x90, 0x98, 0xA0));
  p.drawRect(QRectF(r.right() - 18, r.top() + 6, 10, 4));
}

void etage(QPainter& p) {
  p.setPen(QPen(Wasser, 3));
  p.drawLine(QPointF(0, 36), QPointF(10, 36));
  wohnung(p, QRectF(10, 4, 69, 42));
}

// Three apartments above one another on the rising supply line.
void etagengruppe(QPainter& p) {
  p.setPen(QPen(Wasser, 3));
  p.drawLine(QPointF(6, 118), QPointF(6, 26));
  for (int i = 0; i < 3; ++i) {
    const double oben = 4 + 40.0 * i;
    p.setPen(QPen(Wasser, 3));
    p.drawLine(QPointF(6, oben + 22), QPointF(14, oben + 22));
    wohnung(p, QRectF(14, oben, 65, 34));
  }
}

}  // namespace

std::vector<TBildzeichnung> Etagenbilder() {
  return {
      {"standardbitmaps/ABSPERRVENTIL.bmp", 20, 12, absperrventil},
      {"standardbitmaps/WW_etage.bmp", 80, 50, etage},
      {"standardbitmaps/WWEtageWUES_4.bmp", 80, 124, etagengruppe},
      {"Buttonbitmap/durchlauf_btn.bmp", 32, 32, durchlaufKnopf},
  };
}
