// bilder: draws the pictures of the program's scheme and buttons with
// QPainter and writes them, under the names the program looks for, into
// the picture folders of the program folder:
//
//   Buttonbitmap/klima_btn.bmp, TWW_btn.bmp, HEIZWAERME_BTN.bmp,
//   HEIZKREIS_BTN.bmp, PROZESSWAERME_btn.bmp   the buttons of the system dialogs
//   standardbitmaps/<class name without its T>.bmp  the components' scheme
//                                             pictures (collectors, loop, field)
//   standardbitmaps/Pumpeoben.bmp             the pump symbol of the schemes
//
//   bilder <picture folder> <stamp file>
//
// Each picture is written through a temporary file; the stamp file follows
// a run without error. A component that gets its own pictures adds their
// drawing functions to the table below.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int Knopfgroesse = 32;

const QColor Rahmen(0x40, 0x40, 0x40);
const QColor Sonne(0xFD, 0xCA, 0x00);
const QColor Wasser(0x20, 0x80, 0xE0);
const QColor Warm(0xDC, 0x5E, 0x00);
const QColor Dach(0xA0, 0x30, 0x20);
const QColor Wand(0xF0, 0xE0, 0xC0);

// The sun over a cloud: the weather.
void klima(QPainter& p) {
  p.setPen(QPen(Sonne.darker(120), 1.5));
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(12, 11);
    p.rotate(45.0 * i);
    p.drawLine(QPointF(7, 0), QPointF(10, 0));
    p.restore();
  }
  p.setBrush(Sonne);
  p.drawEllipse(QPointF(12, 11), 5.5, 5.5);
  p.setPen(QPen(QColor(0x70, 0x80, 0x90), 1));
  p.setBrush(QColor(0xE8, 0xEC, 0xF0));
  QPainterPath wolke;
  wolke.addEllipse(QRectF(12, 16, 10, 9));
  wolke.addEllipse(QRectF(17, 12, 11, 11));
  wolke.addEllipse(QRectF(22, 17, 8, 8));
  wolke.addRect(QRectF(15, 20, 12, 5));
  p.drawPath(wolke.simplified());
}

// A tap with a drop of hot water: the hot-water consumer.
void warmwasser(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xB0, 0xB8, 0xC0));
  p.drawRect(QRectF(4, 7, 16, 5));
  p.drawRect(QRectF(15, 7, 5, 9));
  p.drawRect(QRectF(9, 3, 6, 4));
  QPainterPath tropfen;
  tropfen.moveTo(17.5, 18);
  tropfen.cubicTo(13, 24, 14, 29, 17.5, 29);
  tropfen.cubicTo(21, 29, 22, 24, 17.5, 18);
  p.setBrush(Wasser);
  p.drawPath(tropfen);
  p.setPen(QPen(Warm, 1.5));
  p.drawLine(QPointF(25, 20), QPointF(27, 16));
  p.drawLine(QPointF(27, 16), QPointF(25, 12));
}

// A house with its roof: the walls and the roof.
void haus(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(Wand);
  p.drawRect(QRectF(7, 15, 18, 13));
  p.setBrush(Dach);
  p.drawPolygon(QPolygonF({QPointF(4, 16), QPointF(16, 5), QPointF(28, 16)}));
}

// A heated house: the heating demand.
void heizwaerme(QPainter& p) {
  haus(p);
  p.setPen(QPen(Warm, 2));
  for (int x : {11, 16, 21}) {
    QPainterPath welle;
    welle.moveTo(x, 26);
    welle.cubicTo(x - 2, 23, x + 2, 21, x, 18);
    p.setBrush(Qt::NoBrush);
    p.drawPath(welle);
  }
}

// A radiator with its pipes: the heating circuit.
void heizkreis(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xF4, 0xF4, 0xF4));
  for (int i = 0; i < 5; ++i) p.drawRoundedRect(QRectF(6 + 4 * i, 8, 3.5, 17), 1.5, 1.5);
  p.setPen(QPen(Warm, 2));
  p.drawLine(QPointF(2, 10), QPointF(6, 10));
  p.setPen(QPen(Wasser, 2));
  p.drawLine(QPointF(26, 23), QPointF(30, 23));
}

// A factory with its chimney: process heat.
void prozesswaerme(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xA8, 0xA8, 0xB0));
  p.drawRect(QRectF(21, 5, 4, 12));
  p.setBrush(QColor(0xC8, 0xC8, 0xD0));
  p.drawPolygon(QPolygonF({QPointF(3, 28), QPointF(3, 16), QPointF(10, 12), QPointF(10, 16), QPointF(17, 12),
                           QPointF(17, 16), QPointF(28, 16), QPointF(28, 28)}));
  p.setBrush(Warm);
  p.drawRect(QRectF(7, 21, 4, 4));
  p.drawRect(QRectF(15, 21, 4, 4));
  p.drawRect(QRectF(23, 21, 3, 4));
}

const QColor Absorber(0x20, 0x30, 0x60);
const QColor Glas(0xC8, 0xDC, 0xF0);
const QColor Rohrgrau(0xD0, 0xD8, 0xDA);

// The two connections of a collector: down to x 8 and 69 at the bottom, where
// the field's pipes begin.
void kollektoranschluesse(QPainter& p, int hoehe) {
  p.setPen(QPen(Rohrgrau.darker(130), 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(10, hoehe - 52), QPointF(10, hoehe));
  p.drawLine(QPointF(71, hoehe - 32), QPointF(71, hoehe));
}

// A tilted collector seen from the side and its face, with its frame.
void kollektorrahmen(QPainter& p, int hoehe, const QColor& flaeche) {
  kollektoranschluesse(p, hoehe);
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xB0, 0xB0, 0xB8));
  p.drawPolygon(QPolygonF({QPointF(6, hoehe - 52), QPointF(66, hoehe - 140), QPointF(74, hoehe - 136),
                           QPointF(74, hoehe - 30), QPointF(14, hoehe - 48)}));
  p.setBrush(flaeche);
  p.drawPolygon(QPolygonF({QPointF(8, hoehe - 56), QPointF(66, hoehe - 138), QPointF(72, hoehe - 134),
                           QPointF(14, hoehe - 52)}));
}

// The flat-plate collector: a dark absorber under glass.
void flachkollektor(QPainter& p) {
  kollektorrahmen(p, 160, Absorber);
  p.setPen(QPen(Glas, 1));
  for (int i = 1; i < 6; ++i) {
    const double t = i / 6.0;
    p.drawLine(QPointF(8 + 58 * t, 104 - 82 * t), QPointF(14 + 58 * t, 108 - 82 * t));
  }
}

// The evacuated-tube collector: a row of tubes on the frame.
void roehrenkollektor(QPainter& p) {
  kollektorrahmen(p, 160, QColor(0xE8, 0xE8, 0xF0));
  p.setPen(QPen(Absorber, 3, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 7; ++i) {
    const double t = (i + 0.5) / 7.0;
    p.drawLine(QPointF(9 + 57 * t, 104 - 82 * t), QPointF(13 + 57 * t, 108 - 82 * t));
  }
}

// The absorber mat: black hoses laid side by side, no glass, no frame; the
// return pipe reaches up to the hoses' upper end.
void absorbermatte(QPainter& p) {
  kollektoranschluesse(p, 160);
  p.drawLine(QPointF(71, 30), QPointF(71, 128));
  p.setPen(QPen(QColor(0x18, 0x18, 0x18), 2));
  for (int i = 0; i < 4; ++i)
    p.drawLine(QPointF(8 + 2 * i, 106 - 2 * i), QPointF(68 + 2 * i, 24 + 2 * i));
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

// The pump: a circle with the wedge pointing up, on a white ground.
void pumpe(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(0.5, 0.5, 13, 13));
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({QPointF(7, 2), QPointF(12, 10), QPointF(2, 10)}));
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

struct TBildzeichnung {
  const char* Datei;  // below the picture folder
  int Breite, Hoehe;
  std::function<void(QPainter&)> Zeichne;
};

const TBildzeichnung Bilder[] = {
    {"Buttonbitmap/klima_btn.bmp", Knopfgroesse, Knopfgroesse, klima},
    {"Buttonbitmap/TWW_btn.bmp", Knopfgroesse, Knopfgroesse, warmwasser},
    {"Buttonbitmap/HEIZWAERME_BTN.bmp", Knopfgroesse, Knopfgroesse, heizwaerme},
    {"Buttonbitmap/HEIZKREIS_BTN.bmp", Knopfgroesse, Knopfgroesse, heizkreis},
    {"Buttonbitmap/PROZESSWAERME_btn.bmp", Knopfgroesse, Knopfgroesse, prozesswaerme},
    {"standardbitmaps/FlachKollektor.bmp", 80, 160, flachkollektor},
    {"standardbitmaps/roehrenkollektor.bmp", 80, 160, roehrenkollektor},
    {"standardbitmaps/AbsorberMatte.bmp", 80, 160, absorbermatte},
    {"standardbitmaps/Kollektorkreis.bmp", 160, 110, kollektorkreis},
    {"standardbitmaps/Kollektorfelder1.bmp", 110, 60, kollektorfeld},
    {"standardbitmaps/Pumpeoben.bmp", 14, 14, pumpe},
};

// Writes the picture through a temporary file beside it.
void schreibe(const fs::path& datei, const QImage& bild) {
  fs::create_directories(datei.parent_path());
  const fs::path vorlaeufig = datei.string() + ".tmp";
  if (!bild.save(QString::fromStdString(vorlaeufig.string()), "BMP"))
    throw std::runtime_error(vorlaeufig.string() + " kann nicht geschrieben werden");
  fs::rename(vorlaeufig, datei);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: bilder <Bildordner> <Stempeldatei>\n");
    return 2;
  }
  try {
    QGuiApplication anwendung(argc, argv);
    const fs::path ordner = argv[1];
    for (const TBildzeichnung& b : Bilder) {
      QImage bild(b.Breite, b.Hoehe, QImage::Format_RGB32);
      bild.fill(Qt::white);
      {
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        b.Zeichne(maler);
      }
      schreibe(ordner / b.Datei, bild);
    }
    std::ofstream(argv[2]) << "bilder\n";
    return 0;
  } catch (const std::exception& fehler) {
    std::fprintf(stderr, "bilder: %s\n", fehler.what());
    return 1;
  }
}
