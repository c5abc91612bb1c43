// The auxiliary boiler's class picture and the pictures of its backup-heater
// types, and the external heat exchanger with its variants and the small
// pictures copied onto it (pumps, speed control, admixing valve).
//
// The boiler's pictures share one size: a backup-heater picture is stretched
// over the class picture. Its left ten pixel columns are the flow (upper
// half) and return (lower half) strips that the running boiler paints. The
// exchanger's plate lies where its colour bands are painted: two columns ten
// pixels wide from x 32, from y 9 down to y 86.
#include <QPainterPath>
#include <QPolygonF>
#include <initializer_list>

#include "bildzeichnung.h"

namespace {

constexpr int KesselBreite = 60, KesselHoehe = 90;
constexpr int WTBreite = 80, WTHoehe = 110;

const QColor Blech(0xE4, 0xE6, 0xEA);
const QColor Flamme(0xF0, 0x80, 0x10);
const QColor Strom(0xF0, 0xC8, 0x00);
const QColor Holz(0x8A, 0x5A, 0x2B);
const QColor Rohrgrau(0xD0, 0xD8, 0xDA);

// The pipes at the left edge, the flow above the return, and the casing,
// which reaches the right edge, where a scheme may lead pipes into it.
void kesselgehaeuse(QPainter& p, const QColor& front) {
  p.setPen(Qt::NoPen);
  p.setBrush(Warm);
  p.drawRect(QRectF(0, 12, 12, 6));
  p.setBrush(Wasser);
  p.drawRect(QRectF(0, KesselHoehe - 18, 12, 6));
  p.setPen(QPen(Rahmen, 1.5));
  p.setBrush(front);
  p.drawRoundedRect(QRectF(12, 2, KesselBreite - 13, KesselHoehe - 5), 4, 4);
}

void flamme(QPainter& p, double x, double y, const QColor& farbe) {
  QPainterPath pfad;
  pfad.moveTo(x, y);
  pfad.cubicTo(x - 9, y - 6, x - 2, y - 16, x, y - 24);
  pfad.cubicTo(x + 3, y - 14, x + 10, y - 8, x, y);
  p.setPen(QPen(farbe.darker(130), 1));
  p.setBrush(farbe);
  p.drawPath(pfad);
}

void blitz(QPainter& p, double x, double y) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Strom);
  p.drawPolygon(QPolygonF({QPointF(x + 4, y), QPointF(x - 6, y + 14), QPointF(x, y + 14), QPointF(x - 4, y + 26),
                           QPointF(x + 8, y + 10), QPointF(x + 2, y + 10), QPointF(x + 8, y)}));
}

// Wavy lines of the condensing boilers' heat recovery below the flame.
void brennwert(QPainter& p) {
  p.setPen(QPen(Wasser, 1.5));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 2; ++i) {
    QPainterPath welle;
    const double y = 66 + 6 * i;
    welle.moveTo(20, y);
    for (int j = 0; j < 4; ++j) welle.quadTo(24 + 8 * j, y - 3, 28 + 8 * j, y);
    p.drawPath(welle);
  }
}

// A flow heater: a narrow casing with a coil.
void durchlauferhitzer(QPainter& p, const QColor& front) {
  kesselgehaeuse(p, front);
  p.setPen(QPen(Rahmen, 1.5));
  p.setBrush(Qt::NoBrush);
  QPainterPath spirale;
  spirale.moveTo(24, 70);
  for (int i = 0; i < 5; ++i) spirale.quadTo(48, 66 - 8 * i, 24, 62 - 8 * i);
  p.drawPath(spirale);
}

void holzscheite(QPainter& p, int anzahl, double groesse) {
  p.setPen(QPen(Holz.darker(140), 1));
  p.setBrush(Holz);
  for (int i = 0; i < anzahl; ++i)
    p.drawEllipse(QRectF(20 + i * (groesse + 2), 64 - (i % 2) * 5, groesse, groesse * 0.8));
}

// The class picture: a plain boiler with its burner flame.
void standardkessel(QPainter& p) {
  kesselgehaeuse(p, Blech);
  flamme(p, 36, 62, Flamme);
}

struct TNachheizung {
  const char* Datei;
  void (*Zeichne)(QPainter&);
};

const TNachheizung Nachheizungen[] = {
    {"standardbitmaps/kessel.bmp", standardkessel},
    {"standardbitmaps/waermepumpe.bmp",
     [](QPainter& p) {
       kesselgehaeuse(p, QColor(0xDC, 0xEC, 0xDC));
       p.setPen(QPen(Rahmen, 1.5));
       p.setBrush(Qt::white);
       p.drawEllipse(QRectF(20, 28, 32, 32));
       for (int i = 0; i < 3; ++i) {
         p.save();
         p.translate(36, 44);
         p.rotate(120 * i);
         p.setBrush(Wasser);
         p.drawEllipse(QRectF(-3, -14, 6, 13));
         p.restore();
       }
     }},
    {"standardbitmaps/durchlauferhitzer_strom.bmp",
     [](QPainter& p) {
       durchlauferhitzer(p, Blech);
       blitz(p, 36, 10);
     }},
    {"standardbitmaps/gaskessel.bmp",
     [](QPainter& p) {
       kesselgehaeuse(p, QColor(0xFF, 0xF4, 0xE0));
       flamme(p, 36, 62, QColor(0x40, 0x80, 0xF0));
     }},
    {"standardbitmaps/gasbrennwertkessel.bmp",
     [](QPainter& p) {
       kesselgehaeuse(p, QColor(0xFF, 0xF4, 0xE0));
       flamme(p, 36, 52, QColor(0x40, 0x80, 0xF0));
       brennwert(p);
     }},
    {"standardbitmaps/durchlauferhitzer_gas.bmp",
     [](QPainter& p) {
       durchlauferhitzer(p, QColor(0xFF, 0xF4, 0xE0));
       flamme(p, 36, 34, QColor(0x40, 0x80, 0xF0));
     }},
    {"standardbitmaps/oelkessel.bmp",
     [](QPainter& p) {
       kesselgehaeuse(p, QColor(0xEC, 0xE4, 0xD4));
       flamme(p, 36, 62, Flamme);
     }},
    {"standardbitmaps/oelbrennwertkessel.bmp",
     [](QPainter& p) {
       kesselgehaeuse(p, QColor(0xEC, 0xE4, 0xD4));
       flamme(p, 36, 52, Flamme);
       brennwert(p);
     }},
    {"standardbitmaps/durchlauferhitzer_oel.bmp",
     [](QPainter& p) {
       durchlauferhitzer(p, QColor(0xEC, 0xE4, 0xD4));
       flamme(p, 36, 34, Flamme);
     }},
    {"standardbitmaps/holzkessel.bmp",
     [](QPainter& p) {
       kesselgehaeuse(p, QColor(0xF0, 0xE6, 0xDA));
       flamme(p, 36, 56, Flamme);
       holzscheite(p, 2, 14);
     }},
    {"standardbitmaps/festbrennstoffkessel.bmp",
     [](QPainter& p) {
       kesselgehaeuse(p, QColor(0xE0, 0xE0, 0xE0));
       flamme(p, 36, 56, Flamme);
       p.setPen(Qt::NoPen);
       p.setBrush(QColor(0x30, 0x30, 0x30));
       for (int i = 0; i < 5; ++i) p.drawEllipse(QRectF(20 + 6 * i, 66 - (i % 2) * 3, 7, 6));
     }},
    {"standardbitmaps/pelletkessel.bmp",
     [](QPainter& p) {
       kesselgehaeuse(p, QColor(0xF0, 0xE6, 0xDA));
       flamme(p, 36, 56, Flamme);
       holzscheite(p, 6, 4);
     }},
    {"standardbitmaps/fernwaerme.bmp",
     [](QPainter& p) {
       kesselgehaeuse(p, Blech);
       p.setPen(QPen(Warm, 4));
       p.drawLine(QPointF(20, 30), QPointF(52, 30));
       p.setPen(QPen(Wasser, 4));
       p.drawLine(QPointF(20, 60), QPointF(52, 60));
       p.setPen(QPen(Rahmen, 1.5));
       p.setBrush(Qt::white);
       p.drawRect(QRectF(28, 38, 16, 14));
     }},
    {"standardbitmaps/blockheizkraftwerk.bmp",
     [](QPainter& p) {
       kesselgehaeuse(p, QColor(0xE6, 0xEE, 0xF6));
       flamme(p, 30, 68, Flamme);
       blitz(p, 42, 16);
     }},
};

// The plate exchanger: the primary side on the left enters at the top of
// the plate (its flow coming in from the left edge at y 60) and leaves at
// the bottom; the secondary side on the right enters at the bottom and
// leaves at the top (out to the right edge at y 60). The pumps sit on the
// two vertical pipes at x 17 and 67.
void waermetauscher(QPainter& p) {
  Rohrzug(p, Warm, {QPointF(0, 60), QPointF(17, 60), QPointF(17, 12), QPointF(30, 12)});
  Rohrzug(p, Wasser, {QPointF(30, 84), QPointF(0, 84)});
  Rohrzug(p, Warm, {QPointF(54, 12), QPointF(67, 12), QPointF(67, 60), QPointF(WTBreite, 60)});
  Rohrzug(p, Wasser, {QPointF(WTBreite, 84), QPointF(54, 84)});
  Waermetauscherplatte(p, QRectF(30, 7, 24, 82), 5);
}

void waermetauscherMitFuehler(QPainter& p) {
  waermetauscher(p);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(70, 20, 6, 6));
  p.drawLine(QPointF(70, 23), QPointF(67, 23));
}

// The air-water exchanger: finned coil with a fan.
void luftWasser(QPainter& p) {
  waermetauscher(p);
  p.setPen(QPen(Rahmen, 1));
  for (int x = 33; x < 54; x += 3) p.drawLine(QPointF(x, 8), QPointF(x, 88));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(31, 92, 22, 16));
  p.setBrush(Rahmen);
  p.drawEllipse(QRectF(40, 98, 4, 4));
}

// The speed controller: a framed grey box with a black wedge.
void pumpenregelung(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(0x80, 0x80, 0x80));
  p.drawRect(QRectF(0.5, 0.5, 14, 10));
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(6, 5.5), QPointF(1, 10)}));
}

// The admixing valve: two triangles tip to tip with the bypass below.
void beimischung(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({QPointF(1, 2), QPointF(10, 7), QPointF(1, 12)}));
  p.drawPolygon(QPolygonF({QPointF(19, 2), QPointF(10, 7), QPointF(19, 12)}));
  p.drawPolygon(QPolygonF({QPointF(5, 18), QPointF(10, 7), QPointF(15, 18)}));
}

}  // namespace

void Rohrzug(QPainter& p, const QColor& farbe, std::initializer_list<QPointF> punkte) {
  p.setPen(QPen(farbe, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF(punkte));
}

void Waermetauscherplatte(QPainter& p, const QRectF& r, int abstand) {
  const QColor platte(0xB8, 0xC4, 0xCC);
  p.setPen(QPen(Rahmen, 1.5));
  p.setBrush(platte);
  p.drawRect(r);
  p.setPen(QPen(platte.darker(130), 1));
  for (int y = static_cast<int>(r.top()) + abstand; y < r.bottom() - 1; y += abstand)
    p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
  p.setPen(QPen(Rahmen, 1));
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
}

std::vector<TBildzeichnung> Kesselbilder() {
  std::vector<TBildzeichnung> bilder{{"standardbitmaps/brenner_mod.bmp", KesselBreite, KesselHoehe, standardkessel}};
  for (const TNachheizung& n : Nachheizungen) bilder.push_back({n.Datei, KesselBreite, KesselHoehe, n.Zeichne});
  return bilder;
}

std::vector<TBildzeichnung> Waermetauscherbilder() {
  return {
      {"standardbitmaps/externerWT.bmp", WTBreite, WTHoehe, waermetauscher},
      {"extrabitmaps/waermetauscher_mit_fuehler.bmp", WTBreite, WTHoehe, waermetauscherMitFuehler},
      {"standardbitmaps/airwater_hx.bmp", WTBreite, WTHoehe, luftWasser},
      {"standardbitmaps/wtpumpelinks.bmp", 14, 14, Pumpensymbol},
      {"standardbitmaps/WTPumpenregelung.bmp", 16, 12, pumpenregelung},
      {"standardbitmaps/Beimischung.bmp", 21, 20, beimischung},
  };
}
