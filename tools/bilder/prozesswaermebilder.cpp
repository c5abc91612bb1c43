// The process-heat loads: the class picture of the load with a profile, that
// of the load with a fixed flow (a pump on its supply), each 80 x 70 with
// supply and return leaving at the bottom left towards the store, and the
// palette button of process heat from measured data.
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

const QColor Halle(0xC8, 0xC8, 0xD0);
const QColor Schornstein(0xA8, 0xA8, 0xB0);

// A hall with saw-tooth roof and chimney on the right, the heat coil of the
// process inside, fed by the supply (warm) and left by the return (blue)
// that run down to the bottom edge at x 6 and 16.
void prozess(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Schornstein);
  p.drawRect(QRectF(62, 4, 7, 22));
  p.setBrush(Halle);
  p.drawPolygon(QPolygonF({QPointF(28, 66), QPointF(28, 26), QPointF(40, 16), QPointF(40, 26), QPointF(52, 16),
                           QPointF(52, 26), QPointF(76, 26), QPointF(76, 66)}));
  // The coil in the hall: warm at its entry, cooled at its exit.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Warm, 2));
  p.drawLine(QPointF(6, 70), QPointF(6, 36));
  p.drawLine(QPointF(6, 36), QPointF(40, 36));
  for (int i = 0; i < 3; ++i) {
    const double x = 40 + 10 * i;
    p.setPen(QPen(i == 0 ? Warm : i == 1 ? QColor(0x9E, 0x6F, 0x70) : Wasser, 2));
    p.drawLine(QPointF(x, 36), QPointF(x + 5, 36));
    p.drawLine(QPointF(x + 5, 36), QPointF(x + 5, 56));
    p.drawLine(QPointF(x + 5, 56), QPointF(x + 10, 56));
    if (i < 2) p.drawLine(QPointF(x + 10, 56), QPointF(x + 10, 36));
  }
  p.setPen(QPen(Wasser, 2));
  p.drawLine(QPointF(70, 56), QPointF(70, 62));
  p.drawLine(QPointF(70, 62), QPointF(16, 62));
  p.drawLine(QPointF(16, 62), QPointF(16, 70));
}

// The load with a fixed flow: the same, with the pump on the supply.
void prozessMitPumpe(QPainter& p) {
  prozess(p);
  p.translate(-1, 44);
  Pumpensymbol(p);
}

// The factory of the process-heat button with a small chart of measured
// values in its upper left corner.
void messdatenknopf(QPainter& p) {
  Prozesswaermesymbol(p);
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1, 1, 13, 11));
  p.setPen(Qt::NoPen);
  p.setBrush(Wasser);
  const int hoehen[] = {3, 6, 4, 8};
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(3 + 3 * i, 11 - hoehen[i], 2, hoehen[i]));
}

}  // namespace

std::vector<TBildzeichnung> Prozesswaermebilder() {
  return {
      {"standardbitmaps/Prozesswaerme.bmp", 80, 70, prozess},
      {"standardbitmaps/Prozesswaerme100.bmp", 80, 70, prozessMitPumpe},
      {"Buttonbitmap/PROZESSWAERME_SPBTNMESSDATEN.bmp", 32, 32, messdatenknopf},
  };
}
