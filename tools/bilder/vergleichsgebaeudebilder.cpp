// The class picture of a building of the comparison system, 180 x 190: a
// house with a gable roof whose storeys are the bands in which the building
// places its room groups (from 160 pixels down, each 25 higher than the one
// before), with windows on either side of them and a door on the ground.
// It ends well above the system type's line under the scheme.
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

constexpr int Breite = 180, Hoehe = 190;
constexpr int Links = 10, Rechts = 170, Traufe = 70, Boden = 185;
constexpr int Erdgeschoss = 160, Geschoss = 25;  // the ground storey's top and a storey's height

const QColor Dach(0xB0, 0x48, 0x30);
const QColor Putz(0xF4, 0xEE, 0xE0);
const QColor Glas(0xC8, 0xDC, 0xF0);

void fenster(QPainter& p, double x, double y) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Glas);
  p.drawRect(QRectF(x, y, 14, 14));
  p.drawLine(QPointF(x + 7, y), QPointF(x + 7, y + 14));
}

void gebaeude(QPainter& p) {
  p.setPen(QPen(Rahmen, 2));
  p.setBrush(Putz);
  p.drawRect(QRectF(Links, Traufe, Rechts - Links, Boden - Traufe));
  p.setBrush(Dach);
  p.drawPolygon(QPolygonF({QPointF(Links - 6, Traufe), QPointF(Breite / 2.0, 8), QPointF(Rechts + 6, Traufe)}));
  // The storeys of the room groups and the windows beside them.
  p.setPen(QPen(Rahmen.lighter(200), 1, Qt::DashLine));
  for (int oben = Erdgeschoss; oben > Traufe; oben -= Geschoss) {
    p.drawLine(QPointF(Links + 2, oben), QPointF(Rechts - 2, oben));
    fenster(p, Links + 12, oben + 6);
    fenster(p, Rechts - 26, oben + 6);
    p.setPen(QPen(Rahmen.lighter(200), 1, Qt::DashLine));
  }
  // The door on the ground.
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Dach.darker(130));
  p.drawRect(QRectF(Breite / 2.0 - 10, Boden - 21, 20, 21));
}

}  // namespace

std::vector<TBildzeichnung> Vergleichsgebaeudebilder() {
  return {{"standardbitmaps/Gebaeude.bmp", Breite, Hoehe, gebaeude}};
}
