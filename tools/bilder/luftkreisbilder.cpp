// The air-collector circuit in its air system's scheme (360 x 370): the
// tilted air collector outside the building's wall, the duct from its top
// into the building (past the air-to-water heat exchanger or down through
// it), the return from the exchanger and the recirculated room air, the
// fresh-air intake at the bottom, and the fan on the way back to the
// collector. The circuit colours the ducts during a run at fixed places of
// this picture: the air leaving at (268..282, 83..102), (295..314,
// 113..168) or (325..342, 83..102), the air entering at (295..314,
// 270..295), (200..219, 340..359), (320..343, 310..329) or (260..283,
// 310..329). A circuit without hot water has a picture without the
// exchanger and its ducts. Beside it the pictures of the air into the
// building, with and without the duct back in recirculation, and with and
// without the room the hot-water side takes.
#include <QPolygonF>
#include <cmath>

#include "bildzeichnung.h"

namespace {

const QColor Kanal(0xD8, 0xD8, 0xD8);
const QColor Wand(0xA0, 0x90, 0x80);
const QColor Absorber(0x20, 0x30, 0x60);
constexpr int Wandlinks = 232, Wandrechts = 244;

// A duct: a band framed in the outline colour.
void kanal(QPainter& p, const QRectF& r) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Kanal);
  p.drawRect(r);
}

// An arrow of air from a to b, its head at b.
void pfeil(QPainter& p, QPointF a, QPointF b) {
  p.setPen(QPen(Rahmen, 2));
  p.drawLine(a, b);
  const QPointF d = b - a;
  const double laenge = std::hypot(d.x(), d.y());
  const QPointF e = d / laenge, n(-e.y(), e.x());
  p.setBrush(Rahmen);
  p.drawPolygon(QPolygonF({b, b - 6 * e + 4 * n, b - 6 * e - 4 * n}));
}

// The duct down from the supply into the air-to-water exchanger and out of
// it, the exchanger with its coil, and its water pipes to the picture's
// right edge.
void wasserTauscher(QPainter& p) {
  kanal(p, QRectF(295, 102, 19, 68));
  kanal(p, QRectF(295, 268, 19, 42));
  p.setPen(QPen(Rahmen, 2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(282, 170, 45, 98));
  p.setPen(QPen(Wasser, 3));
  for (int y = 184; y < 260; y += 14) p.drawLine(QPointF(288, y), QPointF(321, y + 7));
  p.setPen(QPen(Warm, 3));
  p.drawLine(QPointF(327, 190), QPointF(360, 190));
  p.setPen(QPen(Wasser, 3));
  p.drawLine(QPointF(327, 250), QPointF(360, 250));
}

void sasolair(QPainter& p, bool warmwasser) {
  // The building's outer wall and its inside.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF4, 0xF0, 0xE8));
  p.drawRect(QRectF(Wandrechts, 30, 360 - Wandrechts, 340));
  p.setBrush(Wand);
  p.drawRect(QRectF(Wandlinks, 30, Wandrechts - Wandlinks, 340));

  // The sun and the collector, tilted, its outlet at the top, its inlet at
  // the bottom.
  p.setPen(QPen(Sonne, 2));
  p.setBrush(Sonne);
  p.drawEllipse(QPointF(40, 40), 14, 14);
  p.setPen(QPen(Rahmen, 2));
  p.setBrush(Absorber);
  p.drawPolygon(QPolygonF({QPointF(40, 290), QPointF(150, 92), QPointF(172, 102), QPointF(62, 300)}));

  // Out of the collector's top into the building, past the exchanger (with
  // hot water), to the picture's right edge, where the air system's scheme
  // carries it on.
  kanal(p, QRectF(160, 83, 200, 19));
  if (warmwasser) wasserTauscher(p);

  // Back to the collector: the room air and (with hot water) the
  // exchanger's air along the bottom, the fresh-air intake below, the fan outdoors.
  kanal(p, QRectF(48, 310, 312, 19));
  kanal(p, QRectF(200, 329, 19, 36));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(120, 319.5), 11, 11);
  p.setBrush(Rahmen);
  p.drawPolygon(QPolygonF({QPointF(126, 313), QPointF(112, 319.5), QPointF(126, 326)}));
  kanal(p, QRectF(48, 296, 19, 14));

  pfeil(p, QPointF(250, 74), QPointF(290, 74));
  pfeil(p, QPointF(340, 340), QPointF(290, 340));
  pfeil(p, QPointF(190, 368), QPointF(190, 342));
}

// The air into the building, drawn onto the system's scheme where the
// circuit's picture ends, at its top: the supply duct at the height of the
// circuit's, under the building, which stands `gebaeude` pixels right of
// the picture's left edge; in recirculation the duct from the building's
// floor down to the circuit's intake duct, in fresh air that duct closed
// at the circuit's edge.
constexpr int LuftbildHoehe = 345;
void luftZumGebaeude(QPainter& p, int gebaeude, bool umluft) {
  kanal(p, QRectF(0, 83, gebaeude + 5, 19));
  pfeil(p, QPointF(8, 74), QPointF(48, 74));
  if (!umluft) {
    p.setPen(QPen(Rahmen, 3));
    p.drawLine(QPointF(1, 310), QPointF(1, 329));
    return;
  }
  kanal(p, QRectF(gebaeude + 8, 83, 19, 246));
  kanal(p, QRectF(0, 310, gebaeude + 27, 19));
  pfeil(p, QPointF(gebaeude - 10, 340), QPointF(gebaeude - 60, 340));
}
constexpr int Gebaeude = 150, GebaeudeMitWarmwasser = 380;

}  // namespace

std::vector<TBildzeichnung> Luftkreisbilder() {
  const auto luft = [](int gebaeude, bool umluft) {
    return [gebaeude, umluft](QPainter& p) { luftZumGebaeude(p, gebaeude, umluft); };
  };
  return {
      {"standardbitmaps/sasolair.bmp", 360, 370, [](QPainter& p) { sasolair(p, true); }},
      {"standardbitmaps/sasolair_ohne_tww.bmp", 360, 370, [](QPainter& p) { sasolair(p, false); }},
      {"building_frischluft.bmp", Gebaeude + 50, LuftbildHoehe, luft(Gebaeude, false)},
      {"building_umluft.bmp", Gebaeude + 50, LuftbildHoehe, luft(Gebaeude, true)},
      {"building_frischluft_mit_tww.bmp", GebaeudeMitWarmwasser + 50, LuftbildHoehe, luft(GebaeudeMitWarmwasser, false)},
      {"building_umluft_mit_tww.bmp", GebaeudeMitWarmwasser + 50, LuftbildHoehe, luft(GebaeudeMitWarmwasser, true)},
  };
}
