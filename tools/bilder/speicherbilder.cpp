// The hot-water stores' class pictures (bivalent, monovalent, heating
// buffer, the manufacturer's buffer tank) and the symbols the stores place on them: valves, pumps, sensors,
// the cold-water inlet, the circulation, the heating rod, the burners and the
// exchangers of the combination tanks and the lance. Every symbol keeps its
// top left pixel white: the stores copy them leaving out that colour.
#include <QPainterPath>
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

const QColor Mantel(0xE4, 0xEA, 0xF0);
const QColor Daemmung(0xF6, 0xE7, 0xB0);
const QColor Metall(0x70, 0x70, 0x78);

// The hot-water stores are 110 pixels high: a system places its store 110
// pixels above the end of its collector field, so that the collector pipes
// meet the store's left entries 45 and 19 pixels above its bottom edge.
void bivalent(QPainter& p) { tank(p, 100, 110, Mantel); }
void monovalent(QPainter& p) { tank(p, 100, 110, Mantel.lighter(104)); }
void heizungspuffer(QPainter& p) { tank(p, 100, 110, QColor(0xF0, 0xE4, 0xE0)); }
// The manufacturer's buffer tank: a slimmer tank, its pipes end at the walls
// 47 pixels from either edge.
void pufferspeicher(QPainter& p) { tank(p, 130, 170, QColor(0xF4, 0xE8, 0xDC), 47); }

// A pump: circle with the wedge in the flow direction.
void pumpe(QPainter& p, double x, double y, bool nachLinks) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(x, y, 12, 12));
  p.setBrush(Qt::black);
  const double m = y + 6;
  p.drawPolygon(nachLinks ? QPolygonF({QPointF(x + 2, m), QPointF(x + 9, m - 4), QPointF(x + 9, m + 4)})
                          : QPolygonF({QPointF(x + 10, m), QPointF(x + 3, m - 4), QPointF(x + 3, m + 4)}));
}

// A 3-way valve: two triangles tip to tip and the third way below.
void dreiwegeventil(QPainter& p, double x, double y, double w, double h, const QColor& farbe) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(farbe);
  const double mx = x + w / 2, my = y + h / 2;
  p.drawPolygon(QPolygonF({QPointF(x, y + 1), QPointF(mx, my), QPointF(x, y + h - 1)}));
  p.drawPolygon(QPolygonF({QPointF(x + w, y + 1), QPointF(mx, my), QPointF(x + w, y + h - 1)}));
  p.drawPolygon(QPolygonF({QPointF(mx, my), QPointF(mx - 4, y + h), QPointF(mx + 4, y + h)}));
}

void ventil(QPainter& p) { dreiwegeventil(p, 1, 1, 18, 14, Qt::white); }
void ventilHzg(QPainter& p) { dreiwegeventil(p, 1, 2, 14, 16, Warm.lighter(150)); }
void ventilSpeicher(QPainter& p) { dreiwegeventil(p, 1, 1, 14, 12, Wasser.lighter(160)); }
void ventilSpeicherLinks(QPainter& p) { dreiwegeventil(p, 1, 1, 14, 12, Wasser.lighter(130)); }
void ventilHeizkreis(QPainter& p) { dreiwegeventil(p, 1, 1, 14, 12, Warm.lighter(150)); }
void ventilKollektor(QPainter& p) { dreiwegeventil(p, 1, 1, 18, 12, Sonne); }

// The circulation: a return arrow with a small pump.
void zirkulation(QPainter& p, bool links) {
  p.setPen(QPen(Warm, 2));
  p.drawLine(QPointF(links ? 4 : 2, 5), QPointF(links ? 18 : 16, 5));
  pumpe(p, links ? 1 : 7, 0, !links);
}
void zirkulationRechts(QPainter& p) { zirkulation(p, false); }
void zirkulationLinks(QPainter& p) { zirkulation(p, true); }

void pumpeLinks(QPainter& p) { pumpe(p, 2, 2, true); }
void pumpeRechts(QPainter& p) { pumpe(p, 2, 2, false); }
void pumpeUnten(QPainter& p) { pumpe(p, 2, 2, false); }

// The cold-water inlet: a blue arrow into the tank.
void kaltwasser(QPainter& p) {
  p.setPen(QPen(Wasser, 2));
  p.drawLine(QPointF(15, 6), QPointF(4, 6));
  p.setBrush(Wasser);
  p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(7, 2), QPointF(7, 10)}));
}

// A temperature sensor: a dark stem with its bulb pointing into the tank.
void fuehler(QPainter& p, bool rechts) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(0xC0, 0x10, 0x10));
  p.drawRect(QRectF(rechts ? 4 : 1, 2, 7, 3));
  p.drawEllipse(QRectF(rechts ? 1 : 7, 1, 4, 5));
}
void fuehlerLinks(QPainter& p) { fuehler(p, false); }
void fuehlerRechts(QPainter& p) { fuehler(p, true); }

// The electric heating rod: a zigzag from a terminal block.
void heizstab(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Metall);
  p.drawRect(QRectF(1, 1, 6, 6));
  p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2));
  QPainterPath zacken(QPointF(7, 4));
  for (int i = 0; i < 8; ++i) zacken.lineTo(QPointF(10 + 4 * i, i % 2 ? 6 : 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(zacken);
}

// A burner: its box with the flame in the fuel's colour.
void brenner(QPainter& p, const QColor& flamme) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Metall.lighter(160));
  p.drawRect(QRectF(1, 6, 18, 9));
  p.setBrush(flamme);
  p.drawPolygon(QPolygonF({QPointF(6, 6), QPointF(10, 1), QPointF(14, 6)}));
}
void brennerGas(QPainter& p) { brenner(p, QColor(0x30, 0x60, 0xF0)); }
void brennerHolz(QPainter& p) { brenner(p, QColor(0xB0, 0x60, 0x20)); }
void brennerOel(QPainter& p) { brenner(p, Warm); }

// The combination tanks' exchangers: a finned block, or an inner tank.
void wtGross(QPainter& p) {
  p.setPen(QPen(Metall, 2));
  for (int y = 6; y < 58; y += 6) p.drawLine(QPointF(10, y), QPointF(40, y + 3));
}
void wtTank(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Wasser.lighter(170));
  p.drawRoundedRect(QRectF(12, 4, 26, 54), 6, 6);
}

// The lance: a perforated tube up the middle of the tank.
void lanze(QPainter& p) {
  p.setPen(QPen(Metall, 1));
  p.setBrush(QColor(0xD0, 0xD8, 0xDA));
  p.drawRect(QRectF(22, 1, 7, 40));
}

}  // namespace

void tank(QPainter& p, int breite, int hoehe, const QColor& inhalt, double k) {
  if (k <= 0) k = breite >= 120 ? 45 : 30;
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Daemmung);
  p.drawRoundedRect(QRectF(k - 4, 6, breite - 2 * k + 8, hoehe - 9), 14, 14);
  p.setBrush(inhalt);
  p.drawRoundedRect(QRectF(k, 10, breite - 2 * k, hoehe - 17), 11, 11);
}

std::vector<TBildzeichnung> Speicherbilder() {
  return {
      {"standardbitmaps/WWspbiv.bmp", 100, 110, bivalent},
      {"standardbitmaps/WWspmon.bmp", 100, 110, monovalent},
      {"standardbitmaps/hzgPuffersp.bmp", 100, 110, heizungspuffer},
      {"standardbitmaps/Pufferspeicher.bmp", 130, 170, pufferspeicher},
      {"standardbitmaps/3wegeventil.bmp", 20, 16, ventil},
      {"standardbitmaps/zirkulation.bmp", 20, 12, zirkulationRechts},
      {"standardbitmaps/Zirklinks.bmp", 20, 12, zirkulationLinks},
      {"standardbitmaps/Wtpumpelinks.bmp", 16, 16, pumpeLinks},
      {"standardbitmaps/Wtpumperechts.bmp", 16, 16, pumpeRechts},
      {"standardbitmaps/pumpeunten.bmp", 16, 16, pumpeUnten},
      {"standardbitmaps/kaltwasser.bmp", 16, 12, kaltwasser},
      {"standardbitmaps/3wegehzg.bmp", 16, 20, ventilHzg},
      {"standardbitmaps/3wegesp.bmp", 16, 14, ventilSpeicher},
      {"standardbitmaps/3wegesplinks.bmp", 16, 14, ventilSpeicherLinks},
      {"standardbitmaps/3wegespkoll.bmp", 20, 14, ventilKollektor},
      {"standardbitmaps/3wegesphk.bmp", 16, 14, ventilHeizkreis},
      {"standardbitmaps/Tempfuehlerl.bmp", 12, 7, fuehlerLinks},
      {"standardbitmaps/Tempfuehlerr.bmp", 12, 7, fuehlerRechts},
      {"standardbitmaps/wtkombi_gross.bmp", 50, 62, wtGross},
      {"standardbitmaps/wtkombi_tank.bmp", 50, 62, wtTank},
      {"standardbitmaps/lanze.bmp", 50, 42, lanze},
      {"standardbitmaps/Heizstab.bmp", 44, 8, heizstab},
      {"standardbitmaps/dftspeicher_gas.bmp", 20, 16, brennerGas},
      {"standardbitmaps/dftspeicher_holz.bmp", 20, 16, brennerHolz},
      {"standardbitmaps/dftspeicher_oel.bmp", 20, 16, brennerOel},
  };
}
