// The swimming pool's class picture (120 x 80): a basin set into its deck,
// seen from the side, with the ladder at its right edge. While a run is
// shown, the pool fills its water area (x 7 to 111, y 40 to 71) with the
// colour of the water's temperature, so the basin's walls frame exactly
// that area. The hall (120 x 80 on white, copied without its white onto the
// class picture of an indoor pool): a glazed roof with its two pillars,
// left of, above and right of the water, never over it.
#include "bildzeichnung.h"

#include <QPainterPath>

namespace {

constexpr int Breite = 120, Hoehe = 80;
// The water area the pool colours, right and bottom edges excluded.
constexpr int WasserLinks = 7, WasserOben = 40, WasserRechts = 112, WasserUnten = 72;

const QColor Deck(0xD8, 0xCC, 0xB4);
const QColor Becken(0x9C, 0xB4, 0xC0);
const QColor Halle(0x8C, 0x3C, 0x28);
const QColor Glas(0xB4, 0xD8, 0xF0);

void schwimmbad(QPainter& p) {
  // The deck around the basin, the basin's walls and floor below the water.
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Deck);
  p.drawRect(QRectF(0.5, 36.5, Breite - 1, Hoehe - 37.5));
  p.setPen(Qt::NoPen);
  p.setBrush(Becken);
  p.drawRect(QRect(WasserLinks - 3, WasserOben - 1, WasserRechts - WasserLinks + 6, WasserUnten - WasserOben + 4));
  p.setBrush(Wasser.lighter(140));
  p.drawRect(QRect(WasserLinks, WasserOben, WasserRechts - WasserLinks, WasserUnten - WasserOben));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(WasserLinks - 3.5, WasserOben - 1.5, WasserRechts - WasserLinks + 6, WasserUnten - WasserOben + 4));
  // Waves on the water.
  p.setPen(QPen(Qt::white, 2));
  for (int i = 0; i < 4; ++i) {
    QPainterPath welle;
    const double x = 14 + i * 24;
    welle.moveTo(x, 50);
    welle.quadTo(x + 5, 46, x + 10, 50);
    welle.quadTo(x + 15, 54, x + 20, 50);
    p.drawPath(welle);
  }
  // The ladder: two rails bent over the edge, with its rungs in the water.
  p.setPen(QPen(Rahmen, 2));
  for (const double x : {92.0, 102.0}) {
    QPainterPath holm;
    holm.moveTo(x - 6, 36);
    holm.quadTo(x - 6, 26, x, 26);
    holm.quadTo(x + 4, 26, x + 4, 34);
    holm.lineTo(x + 4, 62);
    p.drawPath(holm);
  }
  for (const double y : {46.0, 54.0, 62.0}) p.drawLine(QPointF(96, y), QPointF(106, y));
}

void halle(QPainter& p) {
  // The glazed roof from pillar to pillar, its eaves above the ladder.
  constexpr double Traufe = 22, First = 2;
  const QPolygonF dach({QPointF(1, Traufe), QPointF(60, First), QPointF(119, Traufe)});
  p.setPen(Qt::NoPen);
  p.setBrush(Glas);
  p.drawPolygon(dach);
  p.setPen(QPen(Halle, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(dach);
  // The rafters and the tie beam.
  p.setPen(QPen(Halle, 1));
  for (const double x : {30.0, 60.0, 90.0})
    p.drawLine(QPointF(x, Traufe), QPointF(x, Traufe - (x < 60 ? x - 1 : 119 - x) * (Traufe - First) / 59));
  p.drawLine(QPointF(2, Traufe), QPointF(118, Traufe));
  // The pillars down to the floor, outside the water.
  p.setPen(Qt::NoPen);
  p.setBrush(Halle);
  p.drawRect(QRectF(0, Traufe - 2, 4, Hoehe - Traufe + 2));
  p.drawRect(QRectF(Breite - 4, Traufe - 2, 4, Hoehe - Traufe + 2));
}

}  // namespace

std::vector<TBildzeichnung> Schwimmbadbilder() {
  return {{"standardbitmaps/schwimmbad.bmp", Breite, Hoehe, schwimmbad},
          {"standardbitmaps/Hallenbad.bmp", Breite, Hoehe, halle}};
}
