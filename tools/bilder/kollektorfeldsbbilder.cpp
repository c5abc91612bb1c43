// The collector field for several consumers: its class picture, on which the
// field draws the flow and return pipes of each present consumer.
#include "bildzeichnung.h"

namespace {

const QColor Rohrgrau(0xD0, 0xD8, 0xDA);

// The stems of the loop's return (x 8) and flow (x 69) down to the first
// consumer's pipes, in the grey the scheme draws its pipes with.
void kollektorfeldSB(QPainter& p) {
  p.setPen(QPen(Rohrgrau, 3, Qt::SolidLine, Qt::FlatCap));
  for (auto [x, y] : {std::pair{69, 15}, {8, 41}}) {
    p.drawLine(QPointF(x + 1.5, 0), QPointF(x + 1.5, y + 1.5));
    p.drawLine(QPointF(x + 1.5, y + 1.5), QPointF(120, y + 1.5));
  }
}

}  // namespace

std::vector<TBildzeichnung> KollektorfeldSBbilder() {
  return {{"standardbitmaps/KollektorfelderSB1.bmp", 120, 240, kollektorfeldSB}};
}
