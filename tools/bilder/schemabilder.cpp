// The pictograms of the energy-balance schema: the plant's parts that the
// schema's arrows join (collector, loop, tank, consumers, boiler, pool,
// network, building ...), simple flat drawings that stay legible when the
// schema stretches them. Each leaves a margin, since the schema frames it.
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "bildzeichnung.h"

namespace {

// Draws each pictogram with fixed pixel coordinates that fit the width and height listed for it in
// the table at the end, which pairs file name, size and drawing function. Small helpers (sun,
// collector, flame, house, radiator, pump, tank) take a position and size, so several pictures
// share them. All of them work on the painter's current pen and brush and do not restore them, so
// a drawing sets its own before each shape that needs others. Later shapes cover earlier ones,
// which makes the order of the calls part of the picture.
const QColor Absorber(0x20, 0x30, 0x60);
// Used for the collector's grid lines, the windows and the tap's basin alike, so a new value
// changes all of them.
const QColor Glas(0xC8, 0xDC, 0xF0);
const QColor Blech(0xB8, 0xC0, 0xC4);
const QColor Daemmung(0xE8, 0xE4, 0xD8);
const QColor Kalt(0x60, 0xB0, 0xF0);
const QColor Mauer(0xE0, 0xD0, 0xB8);
const QColor Dach(0xA0, 0x40, 0x30);
const QColor Erde(0x9C, 0x7A, 0x50);
const QColor Luft(0xB0, 0xD8, 0xE8);

// Sets the pen only; the brush stays as it was, so setBrush may come before or after this call.
// The round caps lengthen a line by half its width at both ends: a 6 wide line ending at 112
// reaches 115.
void stift(QPainter& p, const QColor& farbe, double breite = 2) {
  p.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A sun with rays around (x, y).
void sonne(QPainter& p, double x, double y, double r) {
  stift(p, Sonne, 3);
  for (int i = 0; i < 8; ++i) {
    // Eight steps of 45 degrees. The rays run from 1.4 to 1.9 radii: with r = 16 from 22.4 to 30.4
    // pixels, so a sun at (40, 40) still clears the picture's edge.
    const double w = i * 3.14159265 / 4;
    p.drawLine(QPointF(x + 1.4 * r * std::cos(w), y + 1.4 * r * std::sin(w)),
               QPointF(x + 1.9 * r * std::cos(w), y + 1.9 * r * std::sin(w)));
  }
  p.setBrush(Sonne);
  p.drawEllipse(QPointF(x, y), r, r);
}

// A flat-plate collector tilted to the right, lower left corner at (x, y).
void kollektorfeld(QPainter& p, double x, double y, double breite, double hoehe, const QColor& flaeche) {
  stift(p, Rahmen);
  p.setBrush(flaeche);
  // A parallelogram whose upper edge is shifted right by 0.35 of the width. At (30, 140) with 160
  // x 80 its corners are (30, 140), (86, 60), (190, 60) and (134, 140).
  p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + 0.35 * breite, y - hoehe), QPointF(x + breite, y - hoehe),
                           QPointF(x + 0.65 * breite, y)}));
  stift(p, Glas, 1);
  // Four lines parallel to the slanted sides divide the area into five strips; 0 and 5 are left
  // out because they would fall on the outline.
  for (int i = 1; i < 5; ++i) {
    const double t = i / 5.0;
    p.drawLine(QPointF(x + 0.65 * breite * t, y),
               QPointF(x + 0.65 * breite * t + 0.35 * breite, y - hoehe));
  }
}

// A flame in the box with its bottom centre at (x, y).
void flamme(QPainter& p, double x, double y, double groesse) {
  QPainterPath weg;
  weg.moveTo(x, y);
  // Up the left side to the tip at y - groesse; the second curve returns to the start, so the
  // outline is closed without a further line.
  weg.cubicTo(x - groesse * 0.6, y - groesse * 0.2, x - groesse * 0.3, y - groesse * 0.7, x, y - groesse);
  weg.cubicTo(x + groesse * 0.1, y - groesse * 0.6, x + groesse * 0.6, y - groesse * 0.4, x, y);
  // The pen stays off after the return: a caller that wants outlines afterwards must set one
  // again, as kessel does.
  p.setPen(Qt::NoPen);
  p.setBrush(Warm);
  p.drawPath(weg);
}

// A snowflake of three strokes around (x, y).
void schneeflocke(QPainter& p, double x, double y, double r) {
  stift(p, Kalt, 3);
  for (int i = 0; i < 3; ++i) {
    // Each stroke is a full diameter, so three at 60 degrees give six arms.
    const double w = i * 3.14159265 / 3;
    p.drawLine(QPointF(x - r * std::cos(w), y - r * std::sin(w)), QPointF(x + r * std::cos(w), y + r * std::sin(w)));
  }
}

// A house with a pitched roof and a window in the box.
void haus(QPainter& p, double x, double y, double breite, double hoehe) {
  stift(p, Rahmen);
  p.setBrush(Mauer);
  p.drawRect(QRectF(x, y + hoehe * 0.4, breite, hoehe * 0.6));
  p.setBrush(Dach);
  // The eaves stand out by a fixed 8 pixels on both sides whatever the width, so the house needs
  // more room than its box: x 35 with width 40 covers 27 to 83.
  p.drawPolygon(QPolygonF({QPointF(x - 8, y + hoehe * 0.4), QPointF(x + breite / 2, y), QPointF(x + breite + 8, y + hoehe * 0.4)}));
  p.setBrush(Glas);
  p.drawRect(QRectF(x + breite * 0.15, y + hoehe * 0.55, breite * 0.22, hoehe * 0.18));
}

// A radiator of ribs in the box.
void heizkoerper(QPainter& p, double x, double y, double breite, double hoehe) {
  stift(p, Rahmen);
  p.setBrush(QColor(0xF4, 0xF4, 0xF4));
  const int rippen = 6;
  const double b = breite / rippen;
  // The 3 pixels taken off each rib are the gap to the next: width 150 gives a pitch of 25 and
  // ribs of 22.
  for (int i = 0; i < rippen; ++i) p.drawRoundedRect(QRectF(x + i * b, y, b - 3, hoehe), 3, 3);
  stift(p, Warm, 3);
  // The supply stub lies outside the box, 10 pixels to its left; callers must leave room for it.
  p.drawLine(QPointF(x - 10, y + 6), QPointF(x, y + 6));
}

// A pump: a circle with the wedge.
void pumpe(QPainter& p, double x, double y, double r) {
  stift(p, Rahmen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(x, y), r, r);
  p.setBrush(Rahmen);
  p.drawPolygon(QPolygonF({QPointF(x - r * 0.6, y + r * 0.4), QPointF(x, y - r * 0.8), QPointF(x + r * 0.6, y + r * 0.4)}));
}

void kollektor(QPainter& p) {
  sonne(p, 40, 40, 16);
  kollektorfeld(p, 30, 140, 160, 80, Absorber);
}

void kollektorkreis(QPainter& p) {
  stift(p, Warm, 6);
  p.drawLine(QPointF(40, 30), QPointF(120, 30));
  p.drawLine(QPointF(120, 30), QPointF(120, 130));
  stift(p, Wasser, 6);
  p.drawLine(QPointF(40, 130), QPointF(120, 130));
  p.drawLine(QPointF(40, 130), QPointF(40, 30));
  // Drawn last so that its white disc covers the pipe behind it; the wedge points up along the
  // pipe.
  pumpe(p, 40, 80, 16);
}

// The tank: an insulated cylinder with a warm top and a cool bottom.
void speicher(QPainter& p, double x, double y, double breite, double hoehe) {
  // The gradient is laid in the painter's coordinates, not relative to the shape, so it must start
  // at y and end at y + hoehe to follow the tank wherever it is placed.
  QLinearGradient verlauf(0, y, 0, y + hoehe);
  verlauf.setColorAt(0, Warm.lighter(150));
  verlauf.setColorAt(1, Wasser.lighter(160));
  stift(p, Rahmen);
  p.setBrush(verlauf);
  p.drawRoundedRect(QRectF(x, y, breite, hoehe), breite / 3, breite / 3);
}

void speicherbild(QPainter& p) { speicher(p, 25, 15, 70, 210); }

void warmwasser(QPainter& p) {
  // A tap over a basin, its stream blue-red.
  stift(p, Rahmen, 3);
  p.setBrush(Blech);
  p.drawRect(QRectF(30, 30, 70, 16));
  p.drawRect(QRectF(84, 46, 16, 24));
  p.drawRect(QRectF(60, 18, 10, 12));
  stift(p, Wasser, 6);
  p.drawLine(QPointF(92, 76), QPointF(92, 112));
  p.setBrush(Glas);
  // Changes only the pen; the glass brush set just before still fills the basin, which hides the
  // round end of the stream below y 112.
  stift(p, Rahmen);
  QPainterPath becken;
  becken.moveTo(30, 112);
  becken.lineTo(140, 112);
  becken.quadTo(135, 145, 85, 145);
  becken.quadTo(35, 145, 30, 112);
  p.drawPath(becken);
}

void kessel(QPainter& p) {
  stift(p, Rahmen);
  p.setBrush(Blech);
  p.drawRoundedRect(QRectF(20, 15, 100, 170), 8, 8);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(40, 110, 60, 50));
  flamme(p, 70, 155, 40);
  // Brings back the outline that flamme switched off.
  stift(p, Rahmen);
  p.setBrush(Absorber);
  p.drawRect(QRectF(40, 35, 60, 12));
}

void heizung(QPainter& p) { heizkoerper(p, 30, 30, 150, 80); }

// The bars that gather arrows: a grey rod.
void balkenSenkrecht(QPainter& p) {
  stift(p, Rahmen, 1);
  p.setBrush(Blech);
  p.drawRect(QRectF(8, 4, 14, 192));
}

void balkenWaagrecht(QPainter& p) {
  stift(p, Rahmen, 1);
  p.setBrush(Blech);
  p.drawRect(QRectF(4, 8, 192, 14));
}

void schwimmbad(QPainter& p) {
  stift(p, Rahmen);
  p.setBrush(Blech);
  p.drawRect(QRectF(15, 40, 210, 65));
  p.setBrush(Wasser.lighter(140));
  p.drawRect(QRectF(25, 48, 190, 50));
  stift(p, Qt::white, 3);
  for (int i = 0; i < 4; ++i) {
    // The brush is still the water's colour, so the area Qt fills between each curve and its chord
    // stays invisible. Waves are 40 long at a pitch of 45, leaving gaps of 5.
    QPainterPath welle;
    welle.moveTo(35 + i * 45, 70);
    welle.quadTo(45 + i * 45, 62, 55 + i * 45, 70);
    welle.quadTo(65 + i * 45, 78, 75 + i * 45, 70);
    p.drawPath(welle);
  }
  // The ladder.
  stift(p, Rahmen, 3);
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree: 180 * 16 is the upper half of the ellipse,
  // whose ends meet the basin's upper edge at y 40.
  p.drawArc(QRectF(180, 20, 30, 40), 0, 180 * 16);
}

void solarkreis(QPainter& p) {
  sonne(p, 30, 30, 12);
  // The pitch of 68 is less than the width of 70, yet the fields do not touch: owing to the slant
  // each is only 45.5 wide at any height, which leaves 22.5 between them.
  for (int i = 0; i < 3; ++i) kollektorfeld(p, 20 + i * 68, 110, 70, 50, Absorber);
  stift(p, Warm, 5);
  p.drawLine(QPointF(30, 130), QPointF(220, 130));
  stift(p, Wasser, 5);
  p.drawLine(QPointF(30, 146), QPointF(220, 146));
}

void netz(QPainter& p) {
  stift(p, Warm, 5);
  p.drawLine(QPointF(20, 120), QPointF(220, 120));
  stift(p, Wasser, 5);
  p.drawLine(QPointF(20, 138), QPointF(220, 138));
  for (int i = 0; i < 3; ++i) {
    const double x = 35 + i * 70;
    stift(p, Warm, 3);
    p.drawLine(QPointF(x + 20, 90), QPointF(x + 20, 120));
    // Drawn after its connection, so the wall covers the upper end of the pipe at y 90.
    haus(p, x, 30, 40, 60);
  }
}

void energiezentrale(QPainter& p) {
  stift(p, Rahmen);
  p.setBrush(Mauer);
  p.drawRect(QRectF(25, 70, 150, 110));
  p.setBrush(Blech);
  p.drawRect(QRectF(135, 20, 22, 50));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(50, 100, 50, 60));
  flamme(p, 75, 155, 40);
  // Needs no pen set after the flame, since speicher chooses its own pen and brush.
  speicher(p, 115, 95, 40, 75);
}

void abnahmestation(QPainter& p) {
  stift(p, Rahmen);
  p.setBrush(Blech);
  p.drawRoundedRect(QRectF(30, 25, 100, 110), 6, 6);
  // The plate heat exchanger: plates crossed by a warm and a cold stream.
  p.setBrush(Qt::white);
  p.drawRect(QRectF(55, 45, 50, 70));
  stift(p, Warm, 4);
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(60 + i * 16, 50), QPointF(60 + i * 16, 110));
  stift(p, Wasser, 4);
  // Shifted by 8, half the pitch of 16, so cold lines at 68, 84 and 100 alternate with warm ones
  // at 60, 76 and 92.
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(68 + i * 16, 50), QPointF(68 + i * 16, 110));
}

void prozesswaerme(QPainter& p) {
  stift(p, Rahmen);
  p.setBrush(Mauer);
  // A factory hall with saw-tooth roof and a chimney.
  p.drawPolygon(QPolygonF({QPointF(20, 140), QPointF(20, 80), QPointF(60, 55), QPointF(60, 80), QPointF(100, 55),
                           QPointF(100, 80), QPointF(140, 55), QPointF(140, 140)}));
  p.setBrush(Blech);
  p.drawRect(QRectF(150, 30, 20, 110));
  p.setBrush(Glas);
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(30 + i * 38, 100, 22, 18));
  // The flame's foot is centred on the chimney, 2 pixels above its top.
  flamme(p, 160, 28, 20);
}

void sonde(QPainter& p) {
  stift(p, Rahmen);
  p.setBrush(Erde);
  p.drawRect(QRectF(10, 40, 100, 190));
  p.setBrush(QColor(0x70, 0xA0, 0x40));
  p.drawRect(QRectF(10, 30, 100, 10));
  stift(p, Warm, 5);
  p.drawLine(QPointF(50, 20), QPointF(50, 215));
  stift(p, Wasser, 5);
  p.drawLine(QPointF(70, 20), QPointF(70, 215));
  stift(p, Rahmen, 5);
  // Joins the two legs at the bottom and is drawn last to cover their round ends.
  p.drawLine(QPointF(50, 215), QPointF(70, 215));
}

void kaelteerzeugung(QPainter& p) {
  stift(p, Rahmen);
  p.setBrush(Blech);
  p.drawRoundedRect(QRectF(25, 30, 110, 100), 6, 6);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(80, 80), 34, 34);
  schneeflocke(p, 80, 80, 24);
}

void kaelteverbraucher(QPainter& p) {
  haus(p, 25, 20, 110, 120);
  // Placed on the wall to the right of the window, which ends at about x 66, while the flake
  // starts at 82.
  schneeflocke(p, 100, 110, 18);
}

void luftkollektor(QPainter& p) {
  sonne(p, 36, 36, 14);
  kollektorfeld(p, 30, 130, 160, 70, QColor(0x30, 0x30, 0x30));
  // Air drawn in and warmed.
  stift(p, Kalt, 3);
  // Runs across the collector's slanted edge, which is at x 38 at this height, so it must be drawn
  // after the collector to show the air entering.
  p.drawLine(QPointF(20, 120), QPointF(45, 120));
  stift(p, Warm, 3);
  p.drawLine(QPointF(150, 45), QPointF(185, 45));
}

void luftkanaele(QPainter& p) {
  stift(p, Rahmen);
  p.setBrush(Luft);
  p.drawRect(QRectF(15, 30, 170, 26));
  p.drawRect(QRectF(15, 70, 170, 26));
  stift(p, Warm, 3);
  for (int i = 0; i < 3; ++i) {
    const double x = 40 + i * 50;
    p.drawLine(QPointF(x, 43), QPointF(x + 20, 43));
    p.drawLine(QPointF(x + 14, 38), QPointF(x + 20, 43));
    p.drawLine(QPointF(x + 14, 48), QPointF(x + 20, 43));
  }
  stift(p, Wasser, 3);
  for (int i = 0; i < 3; ++i) {
    const double x = 60 + i * 50;
    // Starts at the right and has its head at x, against the direction of the upper duct.
    p.drawLine(QPointF(x + 20, 83), QPointF(x, 83));
    p.drawLine(QPointF(x + 6, 78), QPointF(x, 83));
    p.drawLine(QPointF(x + 6, 88), QPointF(x, 83));
  }
}

void gebaeudeMitHeizung(QPainter& p) {
  haus(p, 30, 20, 140, 160);
  // The stub reaches left to x 98 and so stays clear of the window, which ends near 82.
  heizkoerper(p, 108, 125, 50, 34);
}

}  // namespace

// The sizes must stay in step with the coordinates in the functions, which do not scale
// themselves: the tank, for example, reaches down to y 225 of its 240.
std::vector<TBildzeichnung> Schemabilder() {
  return {
      {"img_collector.png", 220, 160, kollektor},
      {"img_collector_loop.png", 160, 160, kollektorkreis},
      {"img_tank.png", 120, 240, speicherbild},
      {"img_hw_consumer.png", 160, 160, warmwasser},
      {"img_boiler.png", 140, 200, kessel},
      {"img_heating.png", 200, 140, heizung},
      {"img_bar_vert.png", 30, 200, balkenSenkrecht},
      {"img_bar_hor.png", 200, 30, balkenWaagrecht},
      {"img_pool.png", 240, 120, schwimmbad},
      {"img_solarkreis.png", 240, 160, solarkreis},
      {"img_netz.png", 240, 160, netz},
      // The pipe network's report picture.
      {"img_netz.bmp", 240, 160, netz},
      {"img_Ez.png", 200, 200, energiezentrale},
      {"img_abnahmestation.png", 160, 160, abnahmestation},
      {"img_processheat.png", 200, 160, prozesswaerme},
      {"img_sonde.png", 120, 240, sonde},
      {"img_cold_generation.png", 160, 160, kaelteerzeugung},
      {"img_cold_consumer.png", 160, 160, kaelteverbraucher},
      {"img_luftkollektor.png", 200, 140, luftkollektor},
      {"img_luftkanale.png", 200, 120, luftkanaele},
      {"img_building_with_heating.png", 200, 200, gebaeudeMitHeizung},
  };
}
