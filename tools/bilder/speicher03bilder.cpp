// The general multi-port tank: the empty tank body that the tank fills with
// its connections, and the four pictures of the compact store product that
// bring their connections with them (without boiler pump, standard, with a
// pellet boiler, with a heat pump).
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

const QColor Inhalt(0xF2, 0xE6, 0xE0);
const QColor Gehaeuse(0xB8, 0xC4, 0xCC);

constexpr int Breite = 140, Hoehe = 210;

void speicher03(QPainter& p) { tank(p, Breite, Hoehe, Inhalt); }

// The compact store: the tank with its flow and return on both sides and a
// band across its middle; `pumpe` adds the boiler pump on the right-hand
// return.
void kompakt(QPainter& p, bool pumpe) {
  tank(p, Breite, Hoehe, Inhalt);
  p.setPen(Qt::NoPen);
  p.setBrush(Gehaeuse);
  p.drawRect(QRectF(46, 96, Breite - 92, 14));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Warm, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(0, 30), QPointF(45, 30));
  p.drawLine(QPointF(Breite - 45, 30), QPointF(Breite, 30));
  p.setPen(QPen(Wasser, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(0, Hoehe - 20), QPointF(45, Hoehe - 20));
  p.drawLine(QPointF(Breite - 45, Hoehe - 40), QPointF(Breite, Hoehe - 40));
  if (pumpe) {
    p.translate(Breite - 30, Hoehe - 47);
    Pumpensymbol(p);
    p.resetTransform();
  }
}
void ohneKesselpumpe(QPainter& p) { kompakt(p, false); }
void standard(QPainter& p) { kompakt(p, true); }

// With a pellet boiler: its hopper and flame below the right-hand flow.
void pellet(QPainter& p) {
  kompakt(p, true);
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Gehaeuse.lighter(115));
  p.drawRect(QRectF(Breite - 26, 44, 22, 34));
  p.setBrush(Warm);
  p.drawPolygon(QPolygonF({QPointF(Breite - 20, 74), QPointF(Breite - 15, 60), QPointF(Breite - 10, 74)}));
}

// With a heat pump: its box with the fan circle below the right-hand flow.
void waermepumpe(QPainter& p) {
  kompakt(p, true);
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Gehaeuse.lighter(115));
  p.drawRect(QRectF(Breite - 28, 44, 26, 34));
  p.setBrush(Wasser.lighter(160));
  p.drawEllipse(QRectF(Breite - 23, 50, 16, 16));
}

}  // namespace

std::vector<TBildzeichnung> Speicher03bilder() {
  return {
      {"standardbitmaps/speicher03.bmp", Breite, Hoehe, speicher03},
      {"extrabitmaps/omnitarohneKesselpumpe.bmp", Breite, Hoehe, ohneKesselpumpe},
      {"extrabitmaps/omnitar.bmp", Breite, Hoehe, standard},
      {"extrabitmaps/omnitarpelletanschluss.bmp", Breite, Hoehe, pellet},
      {"extrabitmaps/omnitarwpanschluss.bmp", Breite, Hoehe, waermepumpe},
  };
}
