// Three or more loops of a solar circuit as one picture: three collectors
// side by side, each with its flow and return pipe and pump, joined below
// into one pair of pipes that leaves at the right edge at the heights where
// the circuit's single loops join theirs (216 to 219 and 240 to 243), so
// the exchanger or store beside it meets them. The program writes the number of loops at
// (180, 405).
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

constexpr double Vorlauf = 218, Ruecklauf = 242;  // the joined pipes' heights
constexpr double Kreisabstand = 140;

void nKollektorkreise(QPainter& p) {
  for (int i = 0; i < 3; ++i) {
    const double x = 20 + i * Kreisabstand;
    p.save();
    p.translate(x, 20);
    Flachkollektorsymbol(p);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Warm, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x + 71, 180), QPointF(x + 71, Vorlauf));
    p.setPen(QPen(Wasser, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x + 10, 180), QPointF(x + 10, Ruecklauf));
    p.save();
    p.translate(x + 3, 192);
    Pumpensymbol(p);
    p.restore();
  }
  p.setPen(QPen(Warm, 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(91, Vorlauf), QPointF(460, Vorlauf));
  p.setPen(QPen(Wasser, 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(28, Ruecklauf), QPointF(460, Ruecklauf));
  // Further loops beyond the third.
  p.setPen(Qt::NoPen);
  p.setBrush(Rahmen);
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(420 + i * 12, 100), 3, 3);
}

}  // namespace

std::vector<TBildzeichnung> Solarkreisbilder() {
  return {{"standardbitmaps/n-kollektorkreise.bmp", 460, 475, nKollektorkreise}};
}
