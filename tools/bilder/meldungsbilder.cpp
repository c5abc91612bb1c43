// The pictures of the message list of the energy-saving regulation dialog:
// 16 × 16 symbols of an information and of a warning.
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

constexpr int Groesse = 16;

void zeichen(QPainter& p, const QRectF& r, const QString& text) {
  QFont schrift = p.font();
  schrift.setBold(true);
  schrift.setPixelSize(11);
  p.setFont(schrift);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, text);
}

// A blue disc with a white "i".
void information(QPainter& p) {
  p.setPen(QPen(QColor(0x20, 0x50, 0xA0), 1));
  p.setBrush(QColor(0x30, 0x70, 0xD0));
  p.drawEllipse(QRectF(1, 1, 14, 14));
  zeichen(p, QRectF(1, 1, 14, 14), QStringLiteral("i"));
}

// An amber triangle with a "!".
void warnung(QPainter& p) {
  p.setPen(QPen(QColor(0x90, 0x60, 0x00), 1));
  p.setBrush(QColor(0xF0, 0xA8, 0x00));
  p.drawPolygon(QPolygonF({QPointF(8, 1), QPointF(15, 14.5), QPointF(1, 14.5)}));
  zeichen(p, QRectF(1, 4, 14, 11), QStringLiteral("!"));
}

}  // namespace

std::vector<TBildzeichnung> Meldungsbilder() {
  return {
      {"meldungen_info.bmp", Groesse, Groesse, information},
      {"meldungen_warnung.bmp", Groesse, Groesse, warnung},
  };
}
