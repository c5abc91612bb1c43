// The sketch of the minimum row distance: two collector rows on a pitched
// mounting surface, the sun ray over the first row's top edge to the foot of
// the second, with the lengths and angles the dialog names (b, h, d, d1,
// alpha, beta, gamma).
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "bildzeichnung.h"

namespace {

constexpr int Breite = 260, Hoehe = 170;

constexpr double GradZuRad = std::numbers::pi / 180.0;
constexpr double Alpha = 8, Beta = 40, Gamma = 20;  // the angles drawn [°]
constexpr double B = 70;                            // collector length [pixels]

const QColor Flaeche(0xB0, 0xA8, 0x98);
const QColor Kollektor(0x20, 0x40, 0x80);
const QColor Beschriftung(0x20, 0x20, 0x20);

// A point at distance s along the surface from its foot, and h above it.
QPointF aufFlaeche(QPointF fuss, double s, double h = 0) {
  const double a = Alpha * GradZuRad;
  return {fuss.x() + s * std::cos(a) - h * std::sin(a), fuss.y() - s * std::sin(a) - h * std::cos(a)};
}

// A collector row at the foot point, tilted by beta against the horizontal.
QPointF reihe(QPainter& p, QPointF fuss) {
  const QPointF oben(fuss.x() + B * std::cos(Beta * GradZuRad), fuss.y() - B * std::sin(Beta * GradZuRad));
  p.setPen(QPen(Kollektor, 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(fuss, oben);
  p.setPen(QPen(Rahmen, 1));
  p.drawLine(QPointF(oben.x() - 6, oben.y() + 4), QPointF(oben.x() - 6, fuss.y()));
  return oben;
}

void text(QPainter& p, QPointF bei, const QString& t) {
  p.setPen(Beschriftung);
  p.drawText(bei, t);
}

void mindestabstand(QPainter& p) {
  p.fillRect(0, 0, Breite, Hoehe, Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  QFont schrift = p.font();
  schrift.setPixelSize(11);
  p.setFont(schrift);

  const QPointF fuss(20, 150);
  const QPointF ende = aufFlaeche(fuss, 235);
  QPainterPath dach(fuss);
  dach.lineTo(ende);
  dach.lineTo(ende.x(), Hoehe);
  dach.lineTo(fuss.x(), Hoehe);
  dach.closeSubpath();
  p.fillPath(dach, Flaeche);
  p.setPen(QPen(Rahmen, 1));
  p.drawLine(QPointF(fuss.x(), fuss.y()), QPointF(Breite - 10, fuss.y()));  // the horizontal

  const double d = 135;  // distance of the rows along the surface [pixels]
  const QPointF fuss1 = aufFlaeche(fuss, 20), fuss2 = aufFlaeche(fuss, 20 + d);
  const QPointF oben1 = reihe(p, fuss1);
  reihe(p, fuss2);

  // The sun ray over the first row's top edge.
  p.setPen(QPen(Sonne, 1.5, Qt::DashLine));
  const double g = Gamma * GradZuRad;
  p.drawLine(QPointF(oben1.x() - 20 * std::cos(g), oben1.y() - 20 * std::sin(g)), fuss2);
  p.setPen(Qt::NoPen);
  p.setBrush(Sonne);
  p.drawEllipse(QPointF(oben1.x() - 35 * std::cos(g) * 2, oben1.y() - 35 * std::sin(g) * 2), 8, 8);

  // d along the surface below the rows; d1 the free gap.
  p.setPen(QPen(Rahmen, 1));
  const QPointF d0 = aufFlaeche(fuss1, 0, -12), d2 = aufFlaeche(fuss2, 0, -12);
  p.drawLine(d0, d2);
  text(p, aufFlaeche(fuss1, d / 2, -14) + QPointF(0, 10), "d");
  const QPointF e = aufFlaeche(fuss1, B * std::cos((Beta - Alpha) * GradZuRad), 8);
  p.drawLine(e, aufFlaeche(fuss2, 0, 8));
  text(p, aufFlaeche(fuss1, B, 12), "d1");

  text(p, QPointF(fuss1.x() + 18, oben1.y() + 14), "b");
  text(p, QPointF(oben1.x() - 18, fuss1.y() - 14), "h");
  text(p, QPointF(fuss2.x() + 14, fuss2.y() - 4), QString::fromUtf8("β"));
  text(p, QPointF(fuss.x() + 30, fuss.y() - 1), QString::fromUtf8("α"));
  text(p, QPointF(oben1.x() + 10, oben1.y() + 2), QString::fromUtf8("γ"));
}

}  // namespace

std::vector<TBildzeichnung> Mindestabstandbilder() {
  return {{"Buttonbitmap/Mindestabstand.bmp", Breite, Hoehe, mindestabstand}};
}
