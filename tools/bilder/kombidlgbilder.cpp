// The pictures of the combination tanks' dialogs: the tank-in-tank store's
// inner hot-water tank with its zones, and the immersed hot-water exchanger
// passing its three zones from the cold-water inlet to the hot-water
// outlet. The zones are numbered from the bottom; the dashed lines are the
// zone boundaries the dialogs edit.
#include <QPainterPath>

#include "bildzeichnung.h"

namespace {

constexpr int Breite = 150, Hoehe = 230;
// The tank's wall k pixels from either edge, the zones' band from the
// cold-water inlet to the hot-water outlet [pixels from the top].
constexpr double K = 35, Oben = 36, Unten = 206;
// The two zone boundaries within the band.
constexpr double Grenze23 = Oben + (Unten - Oben) * 0.35, Grenze12 = Oben + (Unten - Oben) * 0.7;

const QColor Heizwasser(0xF4, 0xE8, 0xDC);
const QColor Kalt(0x9C, 0xC8, 0xF0);
const QColor Heiss(0xF0, 0xA0, 0x80);

// A pipe through the left wall with an arrow: into the tank or out of it.
void anschluss(QPainter& p, double y, const QColor& farbe, bool hinein) {
  p.setPen(QPen(farbe, 3));
  p.drawLine(QPointF(4, y), QPointF(K + 14, y));
  p.setPen(Qt::NoPen);
  p.setBrush(farbe);
  const double x = 14;
  p.drawPolygon(hinein ? QPolygonF({QPointF(x + 8, y), QPointF(x, y - 5), QPointF(x, y + 5)})
                       : QPolygonF({QPointF(x, y), QPointF(x + 8, y - 5), QPointF(x + 8, y + 5)}));
}

// The dashed zone boundaries across the tank and the zone numbers at the right.
void zonen(QPainter& p, double links, double rechts) {
  p.setPen(QPen(Rahmen, 1, Qt::DashLine));
  for (double y : {Grenze23, Grenze12}) p.drawLine(QPointF(links, y), QPointF(rechts, y));
  QFont schrift = p.font();
  schrift.setPixelSize(12);
  schrift.setBold(true);
  p.setFont(schrift);
  p.setPen(Rahmen);
  const double mitten[] = {(Grenze12 + Unten) / 2, (Grenze23 + Grenze12) / 2, (Oben + Grenze23) / 2};
  for (int zone = 0; zone < 3; ++zone)
    p.drawText(QRectF(rechts + 4, mitten[zone] - 8, 20, 16), Qt::AlignCenter, QString::number(zone + 1));
}

// The inner tank between the inlet and the outlet, warmer towards the top.
void innentank(QPainter& p) {
  tank(p, Breite, Hoehe, Heizwasser, K);
  const QRectF innen(K + 14, Oben - 6, Breite - 2 * K - 46, Unten - Oben + 12);
  QLinearGradient verlauf(innen.topLeft(), innen.bottomLeft());
  verlauf.setColorAt(0, Heiss);
  verlauf.setColorAt(1, Kalt);
  p.setPen(QPen(Rahmen, 1.5));
  p.setBrush(verlauf);
  p.drawRoundedRect(innen, 8, 8);
  anschluss(p, Unten, Wasser, true);
  anschluss(p, Oben, Warm, false);
  zonen(p, innen.left(), innen.right());
}

// The exchanger coil winding from the inlet up to the outlet.
void wtZonen(QPainter& p) {
  tank(p, Breite, Hoehe, Heizwasser, K);
  const double links = K + 14, rechts = Breite - K - 32;
  QPainterPath rohr(QPointF(links, Unten));
  constexpr int Windungen = 9;
  const double schritt = (Unten - Oben) / Windungen;
  for (int i = 0; i < Windungen; ++i) {
    const double y = Unten - i * schritt;
    rohr.lineTo(QPointF(i % 2 == 0 ? rechts : links, y - schritt / 2));
  }
  rohr.lineTo(QPointF(links, Oben));
  QLinearGradient verlauf(QPointF(0, Oben), QPointF(0, Unten));
  verlauf.setColorAt(0, Warm);
  verlauf.setColorAt(1, Wasser);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(verlauf), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(rohr);
  anschluss(p, Unten, Wasser, true);
  anschluss(p, Oben, Warm, false);
  zonen(p, links - 4, rechts + 4);
}

}  // namespace

std::vector<TBildzeichnung> Kombidialogbilder() {
  return {
      {"Buttonbitmap/KombiInnentank.bmp", Breite, Hoehe, innentank},
      {"Buttonbitmap/KombiWTZonen.bmp", Breite, Hoehe, wtZonen},
  };
}
