// The fresh-water station: its class picture, its plate exchanger with the
// sensor on the hot-water outlet (or the pipes alone when the system brings
// the exchanger), the cold-water inlet and the circulation return that the
// station copies onto its 140 x 110 picture. The exchanger sits at (0, 50)
// of the station: hot water leaves it to the right at y 17 and cold water
// enters it from the right at y 47, where the inlet (at x 84) and the
// circulation return (at x 94) meet it. Every symbol keeps its top left
// pixel white: the station copies them leaving out that colour.
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

constexpr int StationBreite = 140, StationHoehe = 110;
constexpr int WTBreite = 84, WTHoehe = 60;

// The plate exchanger: store water in at the top left, back at the bottom
// left; hot water out at the top right, cold water in at the bottom right.
void stationsWT(QPainter& p) {
  Rohrzug(p, Warm, {QPointF(0, 10), QPointF(30, 10)});
  Rohrzug(p, Wasser.darker(120), {QPointF(30, 50), QPointF(0, 50)});
  Rohrzug(p, Warm, {QPointF(52, 17), QPointF(76, 17)});
  Rohrzug(p, Wasser, {QPointF(WTBreite, 47), QPointF(52, 47)});
  Waermetauscherplatte(p, QRectF(30, 4, 22, 52), 4);
  // The sensor on the hot-water outlet.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::black);
  p.drawLine(QPointF(64, 14), QPointF(64, 9));
  p.drawEllipse(QRectF(61, 3, 6, 6));
}

// The pipes alone: the store water runs on as the hot water, the cold water
// back to the store.
void nurVerrohrung(QPainter& p) {
  Rohrzug(p, Warm, {QPointF(0, 10), QPointF(40, 10), QPointF(40, 17), QPointF(76, 17)});
  Rohrzug(p, Wasser, {QPointF(WTBreite, 47), QPointF(40, 47), QPointF(40, 50), QPointF(0, 50)});
}

// The cold-water inlet: an arrow into the exchanger, its tip at the left.
void kaltwasser(QPainter& p) {
  p.setPen(QPen(Wasser, 2));
  p.drawLine(QPointF(10, 7), QPointF(4, 7));
  p.setPen(Qt::NoPen);
  p.setBrush(Wasser);
  p.drawPolygon(QPolygonF({QPointF(1, 7), QPointF(6, 3), QPointF(6, 11)}));
}

// The circulation return: a warm pipe with its pump, joining the inlet.
void zirkulation(QPainter& p) {
  p.setPen(QPen(Warm.lighter(120), 2, Qt::DashLine));
  p.drawLine(QPointF(0, 7), QPointF(24, 7));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(9, 2, 10, 10));
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({QPointF(11, 7), QPointF(17, 4), QPointF(17, 10)}));
}

// The tap the hot water is drawn at.
void zapfstelle(QPainter& p) {
  p.setPen(QPen(Rahmen, 1.5));
  p.setBrush(QColor(0xB0, 0xB8, 0xC0));
  p.drawRect(QRectF(80, 22, 30, 8));
  p.drawRect(QRectF(104, 30, 6, 8));
  p.setPen(QPen(Wasser, 2, Qt::DotLine));
  p.drawLine(QPointF(107, 40), QPointF(107, 48));
}

// The station as the palette shows it: what its scheme picture holds.
void station(QPainter& p) {
  p.save();
  p.translate(0, 50);
  stationsWT(p);
  p.restore();
  Rohrzug(p, Warm, {QPointF(86, 30), QPointF(86, 67), QPointF(76, 67)});
  zapfstelle(p);
  p.save();
  p.translate(84, 90);
  kaltwasser(p);
  p.restore();
}

}  // namespace

std::vector<TBildzeichnung> Stationsbilder() {
  return {
      {"standardbitmaps/WWstation.bmp", StationBreite, StationHoehe, station},
      {"standardbitmaps/waermetauscher_mit_fuehler.bmp", WTBreite, WTHoehe, stationsWT},
      {"standardbitmaps/nurverrohrung_keinwt.bmp", WTBreite, WTHoehe, nurVerrohrung},
      {"standardbitmaps/Kaltwasseralt.bmp", 10, 14, kaltwasser},
      {"standardbitmaps/Zirkulation.bmp", 24, 14, zirkulation},
  };
}
