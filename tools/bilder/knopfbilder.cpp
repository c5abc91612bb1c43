// The buttons of the system dialogs: 32 × 32 pictures of the weather, the
// hot water, the heating demand, the heating circuit and process heat.
#include <QPainterPath>
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

constexpr int Knopfgroesse = 32;

const QColor Dach(0xA0, 0x30, 0x20);
const QColor Wand(0xF0, 0xE0, 0xC0);

// The sun over a cloud: the weather.
void klima(QPainter& p) {
  p.setPen(QPen(Sonne.darker(120), 1.5));
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(12, 11);
    p.rotate(45.0 * i);
    p.drawLine(QPointF(7, 0), QPointF(10, 0));
    p.restore();
  }
  p.setBrush(Sonne);
  p.drawEllipse(QPointF(12, 11), 5.5, 5.5);
  p.setPen(QPen(QColor(0x70, 0x80, 0x90), 1));
  p.setBrush(QColor(0xE8, 0xEC, 0xF0));
  QPainterPath wolke;
  wolke.addEllipse(QRectF(12, 16, 10, 9));
  wolke.addEllipse(QRectF(17, 12, 11, 11));
  wolke.addEllipse(QRectF(22, 17, 8, 8));
  wolke.addRect(QRectF(15, 20, 12, 5));
  p.drawPath(wolke.simplified());
}

// A tap with a drop of hot water: the hot-water consumer.
void warmwasser(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xB0, 0xB8, 0xC0));
  p.drawRect(QRectF(4, 7, 16, 5));
  p.drawRect(QRectF(15, 7, 5, 9));
  p.drawRect(QRectF(9, 3, 6, 4));
  QPainterPath tropfen;
  tropfen.moveTo(17.5, 18);
  tropfen.cubicTo(13, 24, 14, 29, 17.5, 29);
  tropfen.cubicTo(21, 29, 22, 24, 17.5, 18);
  p.setBrush(Wasser);
  p.drawPath(tropfen);
  p.setPen(QPen(Warm, 1.5));
  p.drawLine(QPointF(25, 20), QPointF(27, 16));
  p.drawLine(QPointF(27, 16), QPointF(25, 12));
}

// A house with its roof: the walls and the roof.
void haus(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Wand);
  p.drawRect(QRectF(7, 15, 18, 13));
  p.setBrush(Dach);
  p.drawPolygon(QPolygonF({QPointF(4, 16), QPointF(16, 5), QPointF(28, 16)}));
}

// A heated house: the heating demand.
void heizwaerme(QPainter& p) {
  haus(p);
  p.setPen(QPen(Warm, 2));
  for (int x : {11, 16, 21}) {
    QPainterPath welle;
    welle.moveTo(x, 26);
    welle.cubicTo(x - 2, 23, x + 2, 21, x, 18);
    p.setBrush(Qt::NoBrush);
    p.drawPath(welle);
  }
}

// A radiator with its pipes: the heating circuit.
void heizkreis(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xF4, 0xF4, 0xF4));
  for (int i = 0; i < 5; ++i) p.drawRoundedRect(QRectF(6 + 4 * i, 8, 3.5, 17), 1.5, 1.5);
  p.setPen(QPen(Warm, 2));
  p.drawLine(QPointF(2, 10), QPointF(6, 10));
  p.setPen(QPen(Wasser, 2));
  p.drawLine(QPointF(26, 23), QPointF(30, 23));
}

}  // namespace

// A factory with its chimney: process heat.
void Prozesswaermesymbol(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xA8, 0xA8, 0xB0));
  p.drawRect(QRectF(21, 5, 4, 12));
  p.setBrush(QColor(0xC8, 0xC8, 0xD0));
  p.drawPolygon(QPolygonF({QPointF(3, 28), QPointF(3, 16), QPointF(10, 12), QPointF(10, 16), QPointF(17, 12),
                           QPointF(17, 16), QPointF(28, 16), QPointF(28, 28)}));
  p.setBrush(Warm);
  p.drawRect(QRectF(7, 21, 4, 4));
  p.drawRect(QRectF(15, 21, 4, 4));
  p.drawRect(QRectF(23, 21, 3, 4));
}

std::vector<TBildzeichnung> Knopfbilder() {
  return {
      {"Buttonbitmap/klima_btn.bmp", Knopfgroesse, Knopfgroesse, klima},
      {"Buttonbitmap/TWW_btn.bmp", Knopfgroesse, Knopfgroesse, warmwasser},
      {"Buttonbitmap/HEIZWAERME_BTN.bmp", Knopfgroesse, Knopfgroesse, heizwaerme},
      {"Buttonbitmap/HEIZKREIS_BTN.bmp", Knopfgroesse, Knopfgroesse, heizkreis},
      {"Buttonbitmap/PROZESSWAERME_btn.bmp", Knopfgroesse, Knopfgroesse, Prozesswaermesymbol},
  };
}
