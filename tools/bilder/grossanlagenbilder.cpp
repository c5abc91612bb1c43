// The pictures of the large-system plug-in's own: below its folder
// standardbitmaps/largeplantlib/ the three-way valve above the boiler of
// the large system A2, and in the standard pictures the same valve of the
// firm system GAC2 (25 x 25 each): two triangles tip to tip, their ports
// at the middle of the left and right edges, and the third way down to
// the middle of the bottom edge.
#include "bildzeichnung.h"

namespace {

void dreiwegOben(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Warm.lighter(150));
  const QPointF mitte(12, 12);
  p.drawPolygon(QPolygonF({QPointF(0, 5), mitte, QPointF(0, 19)}));
  p.drawPolygon(QPolygonF({QPointF(24, 5), mitte, QPointF(24, 19)}));
  p.drawPolygon(QPolygonF({mitte, QPointF(5, 24), QPointF(19, 24)}));
}

}  // namespace

std::vector<TBildzeichnung> Grossanlagenbilder() {
  return {
      {"standardbitmaps/largeplantlib/DREIWEGEOBEN.bmp", 25, 25, dreiwegOben},
      {"standardbitmaps/dreiwegehk.bmp", 25, 25, dreiwegOben},
  };
}
