// The stores of the manufacturers' tested combi-store systems: a combi
// store with its inner drinking-water tank and solar coil, each drawn with
// its connections where the manufacturer's scheme places its neighbours:
// the collector loop on the left at the field's pipes, the boiler's flow
// and return on the right at the boiler's, the hot water at the top under
// the consumer's pipe and the heating's pair on the right; and the systems'
// pictures of the load dialog, named after their system designations.
#include <QFont>
#include <QPainterPath>

#include "bildzeichnung.h"

namespace {

constexpr int Breite = 110;

// Where a store's pipes leave its picture [px from its top left].
struct THerstellerspeicher {
  const char* Datei;
  int Hoehe;       // Farnhold's is lower: its scheme keeps the valve's pipe below it in the picture
  QColor Mantel;   // the heating water's colour, the manufacturer's
  int Kreis;       // the collector loop's flow; its return 26 below
  int Kessel;      // the boiler's flow; its return 60 below
  int Warmwasser;  // x of the hot water at the top
  int Heizung;     // the heating's flow on the right; 0: none; its return 15 below
  int Ventil;      // the return from the heating's three-way valve on the right; 0: none
};

const THerstellerspeicher Speicher[] = {
    {"extrabitmaps/Tavrinspeicher.bmp", 170, QColor(0xF6, 0xDC, 0xC8), 85, 63, 22, 162, 0},
    {"extrabitmaps/Dresselspeicher.bmp", 170, QColor(0xF2, 0xE4, 0xD0), 105, 53, 12, 0, 158},
    {"extrabitmaps/Kemmerspeicher.bmp", 170, QColor(0xF4, 0xE0, 0xE0), 125, 53, 42, 0, 138},
    {"extrabitmaps/ostranderspeicher.bmp", 170, QColor(0xEE, 0xE6, 0xD2), 85, 83, 32, 165, 0},
    {"extrabitmaps/Lindqvistspeicher.bmp", 170, QColor(0xE8, 0xE4, 0xF0), 115, 33, 24, 132, 0},
    {"extrabitmaps/Farnholdspeicher.bmp", 150, QColor(0xF0, 0xEA, 0xD8), 75, 63, 42, 0, 0},
};

void rohr(QPainter& p, const QColor& farbe, QPointF a, QPointF b) {
  p.setPen(QPen(farbe, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
}

void herstellerspeicher(QPainter& p, const THerstellerspeicher& s) {
  tank(p, Breite, s.Hoehe, s.Mantel);
  constexpr double links = 30, rechts = Breite - 30;
  // The inner tank above the coil, its hot water up through the top.
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xC8, 0xE0, 0xF6));
  p.drawRoundedRect(QRectF(42, 18, 26, 60), 8, 8);
  rohr(p, Warm, QPointF(s.Warmwasser, 0), QPointF(s.Warmwasser, 12));
  rohr(p, Warm, QPointF(s.Warmwasser, 12), QPointF(55, 12));
  rohr(p, Warm, QPointF(55, 12), QPointF(55, 18));
  // The solar coil between the loop's flow and return.
  p.setPen(QPen(QColor(0x70, 0x70, 0x78), 2));
  for (int y = s.Kreis; y <= s.Kreis + 26; y += 6) p.drawLine(QPointF(links + 6, y), QPointF(rechts - 6, y + 3));
  rohr(p, Warm, QPointF(0, s.Kreis), QPointF(links + 6, s.Kreis));
  rohr(p, Wasser, QPointF(0, s.Kreis + 26), QPointF(links + 6, s.Kreis + 26));
  // The boiler's flow and return.
  rohr(p, Warm, QPointF(Breite, s.Kessel), QPointF(rechts, s.Kessel));
  rohr(p, Wasser, QPointF(Breite, s.Kessel + 60), QPointF(rechts, s.Kessel + 60));
  if (s.Ventil != 0) rohr(p, Wasser.darker(120), QPointF(Breite, s.Ventil), QPointF(rechts, s.Ventil));
  if (s.Heizung == 0) return;
  rohr(p, Warm.darker(120), QPointF(Breite, s.Heizung), QPointF(rechts, s.Heizung));
  rohr(p, Wasser.darker(120), QPointF(Breite, s.Heizung + 15), QPointF(rechts, s.Heizung + 15));
}

// A system's picture in the load dialog: collector, combi store, boiler and
// radiator in a row, the manufacturer's name below.
struct TSystembild {
  const char* Datei;
  const char* Name;
  QColor Mantel;
};
const TSystembild Systembilder[] = {
    {"systemicons/TAV.bmp", "Tavrin", QColor(0xF6, 0xDC, 0xC8)},
    {"systemicons/DRE.bmp", "Dressel", QColor(0xF2, 0xE4, 0xD0)},
    {"systemicons/KEMM.bmp", "Kemmer", QColor(0xF4, 0xE0, 0xE0)},
    {"systemicons/OSZ Kombi.bmp", "Ostrander", QColor(0xEE, 0xE6, 0xD2)},
    {"systemicons/Ostrander Kombispeicheranlage 900.bmp", "Ostrander 900", QColor(0xEE, 0xE6, 0xD2)},
    {"systemicons/Ostrander Kombispeicheranlage 650.bmp", "Ostrander 650", QColor(0xEE, 0xE6, 0xD2)},
    {"systemicons/Lqv.bmp", "Lindqvist", QColor(0xE8, 0xE4, 0xF0)},
    {"systemicons/FAR.bmp", "Farnhold", QColor(0xF0, 0xEA, 0xD8)},
};

void systembild(QPainter& p, const TSystembild& s) {
  p.fillRect(QRectF(0, 0, 190, 80), Qt::white);
  // The collector, tilted.
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0x20, 0x30, 0x70));
  p.drawPolygon(QPolygonF({QPointF(8, 52), QPointF(22, 10), QPointF(44, 14), QPointF(30, 56)}));
  // The loop to the store, the store, the boiler beside it and the radiator.
  rohr(p, Warm, QPointF(37, 35), QPointF(70, 35));
  rohr(p, Wasser, QPointF(30, 56), QPointF(70, 56));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(s.Mantel);
  p.drawRoundedRect(QRectF(70, 8, 34, 56), 8, 8);
  rohr(p, Warm, QPointF(104, 24), QPointF(120, 24));
  rohr(p, Wasser, QPointF(104, 48), QPointF(120, 48));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xE4, 0xE6, 0xEA));
  p.drawRect(QRectF(120, 18, 22, 36));
  rohr(p, Warm.darker(120), QPointF(142, 24), QPointF(160, 24));
  rohr(p, Wasser.darker(120), QPointF(142, 48), QPointF(160, 48));
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xF0, 0xF0, 0xF0));
  p.drawRect(QRectF(160, 18, 22, 34));
  for (int x = 164; x < 182; x += 4) p.drawLine(QPointF(x, 20), QPointF(x, 50));
  p.setPen(Rahmen);
  QFont schrift = p.font();
  schrift.setPixelSize(10);
  p.setFont(schrift);
  p.drawText(QRectF(0, 66, 190, 14), Qt::AlignCenter, s.Name);
}

}  // namespace

std::vector<TBildzeichnung> Herstellerbilder() {
  std::vector<TBildzeichnung> bilder;
  for (const THerstellerspeicher& s : Speicher)
    bilder.push_back({s.Datei, Breite, s.Hoehe, [&s](QPainter& p) { herstellerspeicher(p, s); }});
  for (const TSystembild& s : Systembilder)
    bilder.push_back({s.Datei, 190, 80, [&s](QPainter& p) { systembild(p, s); }});
  return bilder;
}
