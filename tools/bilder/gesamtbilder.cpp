// The pictures of whole systems that the directly fired two-store systems
// show as their scheme when the host asks for them, and the empty picture
// their components then get. The system with the preheat store heated
// through its coil keeps its circuit in the square of 160 pixels at the top
// left, its preheat store in the square below and its standby store in the
// square beside that: there its components lie, see-through, to be clicked.
#include <QPainterPath>
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

const QColor Absorber(0x20, 0x30, 0x60);
const QColor Glas(0xC8, 0xDC, 0xF0);
const QColor Vorwaermung(0xE4, 0xEA, 0xF0);
const QColor Bereitschaft(0xF4, 0xE4, 0xDC);
const QColor Flamme(0xF0, 0x80, 0x10);
const QColor Metall(0x70, 0x70, 0x78);

// A collector array tilted towards the viewer, standing on two legs: its
// lower edge from (x, y) 88 pixels to the right.
void kollektorfeld(QPainter& p, double x, double y) {
  p.setPen(QPen(Metall, 2));
  p.drawLine(QPointF(x + 10, y), QPointF(x + 10, y + 18));
  p.drawLine(QPointF(x + 80, y), QPointF(x + 80, y + 18));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Absorber);
  p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + 46, y - 96), QPointF(x + 134, y - 96), QPointF(x + 88, y)}));
  p.setPen(QPen(Glas, 1));
  for (int i = 1; i < 4; ++i) {
    const double t = i / 4.0;
    p.drawLine(QPointF(x + 88 * t, y), QPointF(x + 46 + 88 * t, y - 96));
  }
}

// A store of the given size at (x, y), as the class pictures draw them.
void speicher(QPainter& p, double x, double y, int breite, int hoehe, const QColor& inhalt) {
  p.save();
  p.translate(x, y);
  tank(p, breite, hoehe, inhalt, 30);
  p.restore();
}

// The coil of a store's lower exchanger between x1 and x2, from y down to
// y + 36.
void wendel(QPainter& p, double x1, double x2, double y) {
  p.setPen(QPen(Metall, 2));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(x1, y + 8 * i), QPointF(x2, y + 8 * i + 4));
}

// The burner inside a directly fired store, its flame rising, and its flue
// leaving at the top.
void brenner(QPainter& p, double mitte, double unten, double oben) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Metall.lighter(160));
  p.drawRect(QRectF(mitte - 14, unten - 10, 28, 10));
  p.setBrush(Flamme);
  QPainterPath flamme(QPointF(mitte - 9, unten - 10));
  flamme.quadTo(mitte - 10, unten - 24, mitte, unten - 34);
  flamme.quadTo(mitte + 10, unten - 24, mitte + 9, unten - 10);
  flamme.closeSubpath();
  p.drawPath(flamme);
  Rohrzug(p, Metall.lighter(130), {QPointF(mitte, unten - 36), QPointF(mitte, oben)});
}

void pumpe(QPainter& p, double x, double y) {
  p.save();
  p.translate(x - 7, y - 7);
  Pumpensymbol(p);
  p.restore();
}

// The cold water entering from below at x, its arrow's tip at y.
void kaltwasser(QPainter& p, double x, double y) {
  Rohrzug(p, Wasser, {QPointF(x, y + 22), QPointF(x, y + 6)});
  p.setPen(Qt::NoPen);
  p.setBrush(Wasser);
  p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x - 5, y + 8), QPointF(x + 5, y + 8)}));
}

// The tap the hot water leaves at, its pipe arriving from below at x, over
// a basin.
void zapfstelle(QPainter& p, double x, double y) {
  Rohrzug(p, Warm, {QPointF(x, y + 60), QPointF(x, y), QPointF(x + 24, y)});
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0x90, 0x98, 0xA0));
  p.drawRect(QRectF(x + 22, y - 6, 22, 12));
  p.drawRect(QRectF(x + 29, y - 14, 8, 8));
  p.drawPolygon(QPolygonF({QPointF(x + 42, y - 2), QPointF(x + 54, y - 2), QPointF(x + 54, y + 8), QPointF(x + 49, y + 8),
                           QPointF(x + 49, y + 3), QPointF(x + 42, y + 3)}));
  p.setPen(QPen(Wasser, 2, Qt::DashLine));
  p.drawLine(QPointF(x + 51.5, y + 10), QPointF(x + 51.5, y + 24));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xE8, 0xEE, 0xF4));
  QPainterPath becken;
  becken.moveTo(x + 32, y + 24);
  becken.lineTo(x + 67, y + 24);
  becken.quadTo(x + 66, y + 37, x + 49.5, y + 37);
  becken.quadTo(x + 33, y + 37, x + 32, y + 24);
  p.drawPath(becken);
}

// The standby store with its burner at x, the pipe of its hot water to the
// tap right of it.
void bereitschaftsspeicher(QPainter& p, double x) {
  speicher(p, x, 175, 120, 140, Bereitschaft);
  brenner(p, x + 60, 304, 150);
  Rohrzug(p, Warm, {QPointF(x + 90, 200), QPointF(x + 180, 200)});
  zapfstelle(p, x + 180, 140);
}

// The preheat store heated through its coil: the circuit above it in its
// square, the standby store with the burner in the square beside it, the
// tap on the right (480 x 340).
void mitWendel(QPainter& p) {
  kollektorfeld(p, 14, 118);
  // The circuit: flow from the array's top down the left to the coil, the
  // return with its pump up to the array's lower corner.
  Rohrzug(p, Warm, {QPointF(60, 22), QPointF(6, 22), QPointF(6, 262), QPointF(52, 262)});
  Rohrzug(p, Wasser.darker(120), {QPointF(52, 298), QPointF(18, 298), QPointF(18, 118)});
  speicher(p, 20, 175, 120, 140, Vorwaermung);
  wendel(p, 54, 106, 262);
  pumpe(p, 18, 210);
  kaltwasser(p, 80, 312);
  // Preheated water from the top of the preheat store to the bottom of the
  // standby store.
  Rohrzug(p, Warm.lighter(140), {QPointF(80, 181), QPointF(80, 168), QPointF(150, 168), QPointF(150, 298),
                                  QPointF(188, 298)});
  bereitschaftsspeicher(p, 160);
}

// The catalogue preheat tank charged through the circuit's external plate
// exchanger, the standby store with the burner and the tap (530 x 340).
void mitWaermetauscher(QPainter& p) {
  kollektorfeld(p, 14, 118);
  // Primary side: flow down to the exchanger's top, return with its pump.
  Rohrzug(p, Warm, {QPointF(60, 22), QPointF(6, 22), QPointF(6, 214), QPointF(70, 214)});
  Rohrzug(p, Wasser.darker(120), {QPointF(70, 282), QPointF(18, 282), QPointF(18, 118)});
  pumpe(p, 18, 200);
  // Secondary side: heated water up into the tank, its cold water back from
  // the tank's bottom through the pump.
  Rohrzug(p, Warm, {QPointF(94, 214), QPointF(126, 214), QPointF(126, 150), QPointF(182, 150)});
  Rohrzug(p, Wasser, {QPointF(182, 300), QPointF(116, 300), QPointF(116, 282), QPointF(94, 282)});
  pumpe(p, 140, 300);
  p.save();
  p.translate(70, 208);
  Waermetauscherplatte(p, QRectF(0, 0, 24, 80), 5);
  p.restore();
  speicher(p, 150, 40, 100, 285, Vorwaermung);
  kaltwasser(p, 200, 322);
  Rohrzug(p, Warm.lighter(140), {QPointF(200, 46), QPointF(200, 30), QPointF(270, 30), QPointF(270, 298),
                                  QPointF(308, 298)});
  bereitschaftsspeicher(p, 280);
}

// What the components show on the picture of the whole system: nothing.
void leer(QPainter&) {}

}  // namespace

std::vector<TBildzeichnung> Gesamtbilder() {
  return {
      {"extrabitmaps/anlagensystemkaffee.bmp", 480, 340, mitWendel},
      {"extrabitmaps/anlagensystem_hexe.bmp", 530, 340, mitWaermetauscher},
      {"extrabitmaps/test.bmp", 160, 160, leer},
  };
}
