// The heating circuits' pictures: the high-temperature circuit on a radiator
// and the low-temperature circuit on floor heating, each 90 x 120 on a white
// ground, so that the circuit copies both onto one picture (white stays
// transparent). The "_r" pictures serve a system whose store stands on the
// circuit's right: their emitters open towards the right.
//
// The pipes run down to the bottom edge where the live temperatures are
// painted: the HT supply in x 8..12 (source below y 115, delivered supply
// at y 100..105), the HT return in x 19..23 from y 105; the NT supply in
// x 31..35 and its return in x 42..46 likewise. The mixing valve sits on the
// supply between source and delivered supply, its bypass from the return.
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

constexpr int Breite = 90, Hoehe = 120;

const QColor Heizkoerper(0xE8, 0xEC, 0xF0);
const QColor Estrich(0xD8, 0xD2, 0xC8);

// A supply pipe (warm) and a return pipe (water blue), five pixels wide,
// from `oben` down to the bottom edge, with the mixing valve and its bypass.
void kreisrohre(QPainter& p, int vorlaufX, int ruecklaufX, int obenVorlauf, int obenRuecklauf) {
  p.setPen(Qt::NoPen);
  p.setBrush(Warm);
  p.drawRect(QRectF(vorlaufX, obenVorlauf, 5, Hoehe - obenVorlauf));
  p.setBrush(Wasser);
  p.drawRect(QRectF(ruecklaufX, obenRuecklauf, 5, Hoehe - obenRuecklauf));
  p.drawRect(QRectF(vorlaufX + 5, 109, ruecklaufX - vorlaufX - 5, 3));  // the bypass
  // The valve: two wedges meeting on the supply between y 106 and 114.
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Qt::white);
  const double mitte = vorlaufX + 2.5;
  p.drawPolygon(QPolygonF({QPointF(mitte - 4, 106), QPointF(mitte + 4, 106), QPointF(mitte, 110)}));
  p.drawPolygon(QPolygonF({QPointF(mitte - 4, 114), QPointF(mitte + 4, 114), QPointF(mitte, 110)}));
  p.drawPolygon(QPolygonF({QPointF(mitte + 4, 106.5), QPointF(mitte + 4, 113.5), QPointF(mitte, 110)}));
}

// The HT circuit: a radiator with its ribs over the two pipes.
void hochtemperatur(QPainter& p, bool rechts) {
  kreisrohre(p, 8, 19, 56, 56);
  const double links = rechts ? 4 : 2;
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Heizkoerper);
  p.drawRoundedRect(QRectF(links, 16, 26, 42), 2, 2);
  p.setPen(QPen(Rahmen.lighter(180), 1));
  for (int i = 1; i < 6; ++i) p.drawLine(QPointF(links + 4.3 * i, 19), QPointF(links + 4.3 * i, 55));
  // The thermostatic head on the side the store lies on.
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(rechts ? links + 20 : links, 8, 7, 7));
}

// The NT circuit: a coil in the screed, fed from its left (or right) end.
void niedertemperatur(QPainter& p, bool rechts) {
  kreisrohre(p, 31, 42, 74, 74);
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Estrich);
  p.drawRect(QRectF(29, 60, 59, 16));
  p.setBrush(Qt::NoBrush);
  // The coil: loops of warm water cooling towards the return.
  const int anfang = rechts ? 84 : 34, ende = rechts ? 34 : 84;
  for (int schleife = 0; schleife < 5; ++schleife) {
    const double t = schleife / 4.0;
    QColor farbe;
    farbe.setRgbF(Warm.redF() * (1 - t) + Wasser.redF() * t, Warm.greenF() * (1 - t) + Wasser.greenF() * t,
                  Warm.blueF() * (1 - t) + Wasser.blueF() * t);
    p.setPen(QPen(farbe, 1.5));
    const double x = anfang + (ende - anfang) * t;
    p.drawLine(QPointF(x, 63), QPointF(x, 73));
    if (schleife < 4) {
      const double naechstes = anfang + (ende - anfang) * (schleife + 1) / 4.0;
      const double y = schleife % 2 == 0 ? 63 : 73;
      p.drawLine(QPointF(x, y), QPointF(naechstes, y));
    }
  }
  // The room above the floor.
  p.setPen(QPen(Rahmen.lighter(160), 1, Qt::DashLine));
  p.drawLine(QPointF(29, 30), QPointF(29, 59));
  p.drawLine(QPointF(87, 30), QPointF(87, 59));
}

}  // namespace

std::vector<TBildzeichnung> Heizkreisbilder() {
  return {
      {"standardbitmaps/heizkreisht.bmp", Breite, Hoehe, [](QPainter& p) { hochtemperatur(p, false); }},
      {"standardbitmaps/heizkreisnt.bmp", Breite, Hoehe, [](QPainter& p) { niedertemperatur(p, false); }},
      {"standardbitmaps/heizkreisht_r.bmp", Breite, Hoehe, [](QPainter& p) { hochtemperatur(p, true); }},
      {"standardbitmaps/heizkreisnt_r.bmp", Breite, Hoehe, [](QPainter& p) { niedertemperatur(p, true); }},
      // The class picture, which the circuit replaces by its own.
      {"standardbitmaps/Heizkreis.bmp", Breite, Hoehe,
       [](QPainter& p) {
         hochtemperatur(p, false);
         niedertemperatur(p, false);
       }},
  };
}
