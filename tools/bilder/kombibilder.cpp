// The combination tanks: the tank-in-tank store's and the exchanger store's
// empty bodies, which the stores fill with their exchanger, pipes and
// sensors, and the three pictures of one manufacturer's combination store
// that bring everything with them (without heating, with heating, with
// heating and buffer function).
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

const QColor Heizwasser(0xF4, 0xE2, 0xD6);
const QColor HeizwasserWT(0xF0, 0xE6, 0xDC);
const QColor Trinkwasser(0xC8, 0xE0, 0xF6);
const QColor Metall(0x70, 0x70, 0x78);

// 110 pixels wide, so the walls stand 30 pixels from either edge and the
// 50-pixel exchanger pictures fill the space between them.
constexpr int Breite = 110, Hoehe = 170;
// The manufacturer's pictures are 3 pixels higher; the store places them
// 3 pixels higher.
constexpr int HoeheEigen = Hoehe + 3;

void kombiSpTank(QPainter& p) { tank(p, Breite, Hoehe, Heizwasser); }
void kombiSpWT(QPainter& p) { tank(p, Breite, Hoehe, HeizwasserWT); }

// A pipe of the given colour, butt-ended.
void rohr(QPainter& p, const QColor& farbe, QPointF a, QPointF b) {
  p.setPen(QPen(farbe, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
}

// The manufacturer's store: the inner drinking-water tank in the heating
// water, the solar coil below it, cold water in at the bottom and hot water
// out at the top on the right, the collector loop on the left, the boiler
// on the right; `heizung` adds the heating circuit's pair, `puffer` moves
// it down to the buffer's middle with a second boiler pipe.
void eigenesBild(QPainter& p, bool heizung, bool puffer) {
  tank(p, Breite, HoeheEigen, Heizwasser);
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Trinkwasser);
  p.drawRoundedRect(QRectF(40, 22, 30, HoeheEigen - 70), 8, 8);
  // The solar coil.
  p.setPen(QPen(Metall, 2));
  for (int y = HoeheEigen - 44; y < HoeheEigen - 16; y += 6) p.drawLine(QPointF(36, y), QPointF(74, y + 3));
  // Collector loop on the left, entering at H - 45 and H - 19.
  rohr(p, Warm, QPointF(0, HoeheEigen - 45), QPointF(36, HoeheEigen - 45));
  rohr(p, Wasser, QPointF(0, HoeheEigen - 19), QPointF(36, HoeheEigen - 19));
  // Drinking water: cold in at the bottom of the inner tank, hot out at its top.
  rohr(p, Wasser, QPointF(Breite, HoeheEigen - 52), QPointF(70, HoeheEigen - 52));
  rohr(p, Warm, QPointF(Breite, 24), QPointF(70, 24));
  // The boiler's flow and return.
  rohr(p, Warm, QPointF(Breite, 40), QPointF(Breite - 30, 40));
  rohr(p, Wasser, QPointF(Breite, puffer ? 96 : 70), QPointF(Breite - 30, puffer ? 96 : 70));
  if (puffer) rohr(p, Warm, QPointF(Breite, 60), QPointF(Breite - 30, 60));
  if (!heizung) return;
  const double vorlauf = puffer ? 84 : 52, ruecklauf = puffer ? 118 : 106;
  rohr(p, Warm.darker(120), QPointF(0, vorlauf), QPointF(30, vorlauf));
  rohr(p, Wasser.darker(120), QPointF(0, ruecklauf), QPointF(30, ruecklauf));
}
void ohneHeizung(QPainter& p) { eigenesBild(p, false, false); }
void mitHeizung(QPainter& p) { eigenesBild(p, true, false); }
void mitPuffer(QPainter& p) { eigenesBild(p, true, true); }

}  // namespace

std::vector<TBildzeichnung> Kombibilder() {
  return {
      {"standardbitmaps/KombiSpTank.bmp", Breite, Hoehe, kombiSpTank},
      {"standardbitmaps/KombiSpWT.bmp", Breite, Hoehe, kombiSpWT},
      {"extrabitmaps/pelko_a5_2_speicher.bmp", Breite, HoeheEigen, mitHeizung},
      {"extrabitmaps/pelko_a5_3_speicher.bmp", Breite, HoeheEigen, ohneHeizung},
      {"extrabitmaps/pelko_a5_4_speicher.bmp", Breite, HoeheEigen, mitPuffer},
  };
}
