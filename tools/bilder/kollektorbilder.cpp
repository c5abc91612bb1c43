// The collectors' class pictures (flat plate, tube, absorber mat), the
// collector loop, the collector fields and the pump symbols of the schemes.
#include <QPainterPath>
#include <QPolygonF>

#include "bildzeichnung.h"

namespace {

const QColor Absorber(0x20, 0x30, 0x60);
const QColor Glas(0xC8, 0xDC, 0xF0);
const QColor Rohrgrau(0xD0, 0xD8, 0xDA);

// The face of the collector array, seen from the front as it leans back:
// from the corner (57, 100) along its lower edge by (-75, -7) and up its
// side by (40, -90). It reaches beyond the picture on either side (the array
// goes on); during a run the collector colours it in three bands across the
// lower edge, one per cell of its model, the inlet's band at the left.
constexpr double EckeX = 57, EckeY = 100;
constexpr double UnterkanteX = -75, UnterkanteY = -7;
constexpr double SeiteX = 40, SeiteY = -90;

// The point at `anteil` of the lower edge and `seite` of the side.
QPointF flaechenpunkt(double anteil, double seite) {
  return {EckeX + anteil * UnterkanteX + seite * SeiteX, EckeY + anteil * UnterkanteY + seite * SeiteY};
}

QPolygonF flaeche() {
  return QPolygonF({flaechenpunkt(0, 0), flaechenpunkt(1, 0), flaechenpunkt(1, 1), flaechenpunkt(0, 1)});
}

// Lines up the face, at the given shares of its lower edge.
void laengslinien(QPainter& p, std::initializer_list<double> anteile) {
  for (double t : anteile) p.drawLine(flaechenpunkt(t, 0), flaechenpunkt(t, 1));
}

// The two connections of a collector: down to x 10 and 71 at the bottom,
// where the field's pipes begin, from the face's lower edge and its side;
// and the two legs it stands on.
void kollektoranschluesse(QPainter& p, int hoehe) {
  p.setPen(QPen(Rohrgrau.darker(130), 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(10, 94), QPointF(10, hoehe));
  p.drawLine(QPointF(71, 66), QPointF(71, hoehe));
  p.setPen(QPen(QColor(0x70, 0x70, 0x78), 2));
  p.drawLine(QPointF(24, 97), QPointF(24, hoehe - 10));
  p.drawLine(QPointF(50, 99), QPointF(50, hoehe - 10));
}

// The face in its frame.
void kollektorrahmen(QPainter& p, int hoehe, const QColor& innen) {
  kollektoranschluesse(p, hoehe);
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(innen);
  p.drawPolygon(flaeche());
}

// The flat-plate collector: a dark absorber under glass, three modules.
void flachkollektor(QPainter& p) {
  kollektorrahmen(p, 160, Absorber);
  p.setPen(QPen(Glas, 1));
  laengslinien(p, {1.0 / 3, 2.0 / 3});
}

// The evacuated-tube collector: a row of tubes up the frame.
void roehrenkollektor(QPainter& p) {
  kollektorrahmen(p, 160, QColor(0xE8, 0xE8, 0xF0));
  p.setPen(QPen(Absorber, 3, Qt::SolidLine, Qt::RoundCap));
  laengslinien(p, {0.06, 0.17, 0.28, 0.39, 0.5, 0.61, 0.72, 0.83, 0.94});
}

// The absorber mat: black hoses laid side by side, no glass, no frame.
void absorbermatte(QPainter& p) {
  kollektoranschluesse(p, 160);
  p.setPen(QPen(QColor(0x18, 0x18, 0x18), 2));
  for (int i = 0; i <= 24; ++i) laengslinien(p, {i / 24.0});
}

// The collector loop: flow and return pipe rising from the field.
void kollektorkreis(QPainter& p) {
  p.setPen(QPen(Warm, 3));
  p.drawLine(QPointF(71, 60), QPointF(71, 110));
  p.setPen(QPen(Wasser, 3));
  p.drawLine(QPointF(10, 60), QPointF(10, 110));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Absorber);
  p.drawRect(QRectF(4, 40, 74, 20));
}

// The collector field: its collector row and the pipes down to the store.
void kollektorfeld(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Absorber);
  p.drawRect(QRectF(4, 2, 74, 12));
  p.setPen(QPen(Warm, 3));
  p.drawLine(QPointF(71, 14), QPointF(71, 41));
  p.drawLine(QPointF(71, 41), QPointF(110, 41));
  p.setPen(QPen(Wasser, 3));
  p.drawLine(QPointF(10, 14), QPointF(10, 52));
  p.drawLine(QPointF(10, 52), QPointF(110, 52));
}

// The collector field with two heat exchangers: flow and return pipes of the
// hot-water side (upper pair) and of the heating side (lower pair), each
// going down from the loop's connections and then right, in the grey the
// scheme draws its pipes with (it draws them over these again).
void kollektorfeld2wt(QPainter& p) {
  p.setPen(QPen(Rohrgrau, 3, Qt::SolidLine, Qt::FlatCap));
  for (auto [x, y] : {std::pair{69, 15}, {8, 41}, {69, 75}, {8, 101}}) {
    p.drawLine(QPointF(x + 1.5, 0), QPointF(x + 1.5, y + 1.5));
    p.drawLine(QPointF(x + 1.5, y + 1.5), QPointF(80, y + 1.5));
  }
}

// The gravity loop: the pipes of the collector field without a pump, and a
// small arrow on the warm pipe for the water the buoyancy drives up.
void schwerkraftkreis(QPainter& p) {
  kollektorfeld(p);
  p.setPen(Qt::NoPen);
  p.setBrush(Warm.darker(130));
  p.drawPolygon(QPolygonF({QPointF(71, 18), QPointF(77, 28), QPointF(65, 28)}));
}

// A pump of the schemes: a circle on a white ground with the black wedge.
void pumpe(QPainter& p, const QPolygonF& keil) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(0.5, 0.5, 13, 13));
  p.setBrush(Qt::black);
  p.drawPolygon(keil);
}

// The pump with the wedge pointing left, the way the water flows back into
// the loop.
void pumpeLinks(QPainter& p) { pumpe(p, QPolygonF({QPointF(2, 7), QPointF(10, 2), QPointF(10, 12)})); }

}  // namespace

std::vector<TBildzeichnung> Kollektorbilder() {
  return {
      {"standardbitmaps/FlachKollektor.bmp", 80, 160, flachkollektor},
      {"standardbitmaps/roehrenkollektor.bmp", 80, 160, roehrenkollektor},
      {"standardbitmaps/AbsorberMatte.bmp", 80, 160, absorbermatte},
      {"standardbitmaps/Kollektorkreis.bmp", 160, 110, kollektorkreis},
      {"standardbitmaps/Kollektorfelder1.bmp", 110, 60, kollektorfeld},
      {"standardbitmaps/Pumpeoben.bmp", 14, 14, Pumpensymbol},
      {"standardbitmaps/Kollektorfelder2WT.bmp", 80, 120, kollektorfeld2wt},
      {"standardbitmaps/Pumpelinks.bmp", 14, 14, pumpeLinks},
      {"standardbitmaps/KollSchwerkraft.bmp", 110, 60, schwerkraftkreis},
  };
}

void Flachkollektorsymbol(QPainter& p) { flachkollektor(p); }

void Pumpensymbol(QPainter& p) { pumpe(p, QPolygonF({QPointF(7, 2), QPointF(12, 10), QPointF(2, 10)})); }
