#include "foundation/ui/qtzeichenflaeche.h"

#include <QFontMetrics>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "foundation/komponenten/farben.h"
#include "foundation/ui/bilddatei.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/schrift.h"

namespace {

// The box of a shape: right and bottom edges excluded, as QRect counts a
// one-pixel outline one pixel wider than its width.
QRect formBox(const TRechteck& r) { return QRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1); }

// The direction of a point seen from the centre, counter-clockwise from
// three o'clock [degrees].
double richtung(QPointF mitte, TPunkt p) {
  return std::atan2(mitte.y() - p.Y, p.X - mitte.x()) * 180.0 / std::numbers::pi;
}

Qt::PenStyle qtStiftArt(TStiftArt art) {
  switch (art) {
    case TStiftArt::Gepunktet: return Qt::DotLine;
    case TStiftArt::Gestrichelt: return Qt::DashLine;
    case TStiftArt::StrichPunkt: return Qt::DashDotLine;
    case TStiftArt::Durchgezogen: break;
  }
  return Qt::SolidLine;
}

Qt::BrushStyle qtPinselArt(TPinselArt art) {
  switch (art) {
    case TPinselArt::VorwaertsDiagonal: return Qt::FDiagPattern;
    case TPinselArt::RueckwaertsDiagonal: return Qt::BDiagPattern;
    case TPinselArt::DiagonalKreuz: return Qt::DiagCrossPattern;
    case TPinselArt::Voll: break;
  }
  return Qt::SolidPattern;
}

// Whether the n-th pixel of a thin line is set: dots every other pixel,
// dashes of 18 pixels with gaps of 6, dash-dot 9 on, 6 off, 3 on, 6 off.
bool pixelGesetzt(TStiftArt art, int32_t n) {
  switch (art) {
    case TStiftArt::Gepunktet: return n % 2 == 0;
    case TStiftArt::Gestrichelt: return n % 24 < 18;
    case TStiftArt::StrichPunkt: return n % 24 < 9 || (n % 24 >= 15 && n % 24 < 18);
    case TStiftArt::Durchgezogen: break;
  }
  return true;
}

}  // namespace

QColor QtFarbe(TFarbe farbe) { return QColor(RotVon(farbe), GruenVon(farbe), BlauVon(farbe)); }

TFarbe FarbeAusQt(const QColor& farbe) {
  return RGBFarbe(static_cast<uint8_t>(farbe.red()), static_cast<uint8_t>(farbe.green()),
                  static_cast<uint8_t>(farbe.blue()));
}

TQtZeichenflaeche::TQtZeichenflaeche(QPainter& maler)
    : m_fremderMaler(&maler), m_schrift(StandardQtSchrift(StandardSchriftgroesse)) {}

TQtZeichenflaeche::TQtZeichenflaeche(QImage& bild)
    : m_bild(&bild), m_schrift(StandardQtSchrift(StandardSchriftgroesse)) {}

TQtZeichenflaeche::~TQtZeichenflaeche() { Abschliessen(); }

void TQtZeichenflaeche::Abschliessen() const {
  if (m_eigenerMaler) m_eigenerMaler->end();
  m_eigenerMaler.reset();
}

QPainter* TQtZeichenflaeche::maler(bool mitStift, bool mitPinsel) {
  QPainter* p = m_fremderMaler;
  if (p == nullptr) {
    if (!m_eigenerMaler) {
      if (m_bild == nullptr || m_bild->isNull()) return nullptr;
      m_eigenerMaler = std::make_unique<QPainter>(m_bild);
    }
    p = m_eigenerMaler.get();
  }
  p->setRenderHint(QPainter::Antialiasing, false);
  if (mitStift && m_stift.Breite > 0) {
    QPen stift(QtFarbe(m_stift.Farbe));
    stift.setWidth(m_stift.Breite);
    stift.setStyle(qtStiftArt(m_stift.Art));
    stift.setCapStyle(Qt::FlatCap);
    stift.setJoinStyle(Qt::MiterJoin);
    p->setPen(stift);
  } else {
    p->setPen(Qt::NoPen);
  }
  p->setBrush(mitPinsel && !m_pinsel.Leer ? QBrush(QtFarbe(m_pinsel.Farbe), qtPinselArt(m_pinsel.Art))
                                          : QBrush(Qt::NoBrush));
  p->setCompositionMode(mitStift && m_stift.Modus == TStiftModus::NichtXor ? QPainter::RasterOp_NotSourceXorDestination
                                                                            : QPainter::CompositionMode_SourceOver);
  return p;
}

void TQtZeichenflaeche::SetzeSchrift(const std::string& name, int32_t hoehe, bool fett) {
  m_schrift = StandardQtSchrift(StandardSchriftgroesse);
  if (!name.empty()) m_schrift.setFamily(QtText(name));
  if (hoehe > 0) m_schrift.setPointSize(hoehe);
  if (hoehe < 0) m_schrift.setPixelSize(-hoehe);
  m_schrift.setBold(fett);
}

void TQtZeichenflaeche::Text(int32_t x, int32_t y, const std::string& text) {
  QPainter* p = maler(false, false);
  if (p == nullptr) return;
  p->setFont(m_schrift);
  const QFontMetrics masse(m_schrift, p->device());
  const QString qText = QtText(text);
  p->save();
  p->translate(x, y);
  if (m_gedreht) p->rotate(-90.0);
  if (!m_pinsel.Leer) p->fillRect(QRect(0, 0, masse.horizontalAdvance(qText), masse.height()), QtFarbe(m_pinsel.Farbe));
  p->setPen(QtFarbe(m_schriftfarbe));
  p->drawText(QPoint(0, masse.ascent()), qText);
  p->restore();
}

void TQtZeichenflaeche::FuelleRechteck(const TRechteck& r, TFarbe farbe) {
  if (QPainter* p = maler(false, false))
    p->fillRect(QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)), QtFarbe(farbe));
}

void TQtZeichenflaeche::Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x1 == x2 && y1 == y2) return;  // a line of no length sets no pixel
  QPainter* p = maler(true, false);
  if (p == nullptr) return;
  if (m_stift.Breite > 1) {
    p->drawLine(x1, y1, x2, y2);
    return;
  }
  // A solid thin line along an axis is the rectangle of its pixels, from
  // the start up to the end, which stays out.
  if (m_stift.Art == TStiftArt::Durchgezogen && m_stift.Modus != TStiftModus::NichtXor && (x1 == x2 || y1 == y2)) {
    const auto bis = [](int32_t a, int32_t b) { return std::pair{std::min(a, b + (b < a)), std::max(a, b - (b > a))}; };
    const auto [links, rechts] = bis(x1, x2);
    const auto [oben, unten] = bis(y1, y2);
    p->fillRect(QRect(QPoint(links, oben), QPoint(rechts, unten)), QtFarbe(m_stift.Farbe));
    return;
  }
  // Other thin lines pixel by pixel (Bresenham) from the start towards the
  // end, which stays out whichever way the line runs; a patterned pen
  // follows its pattern from the start.
  p->setPen(QPen(QtFarbe(m_stift.Farbe), 1));
  QPolygon punkte;
  const int32_t dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int32_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int32_t fehler = dx - dy;
  for (int32_t x = x1, y = y1, n = 0; x != x2 || y != y2; ++n) {
    if (pixelGesetzt(m_stift.Art, n)) punkte << QPoint(x, y);
    const int32_t doppelt = 2 * fehler;
    if (doppelt > -dy) {
      fehler -= dy;
      x += sx;
    }
    if (doppelt < dx) {
      fehler += dx;
      y += sy;
    }
  }
  p->drawPoints(punkte);
}

void TQtZeichenflaeche::Rechteck(const TRechteck& r) {
  if (r.Right - r.Left < 1 || r.Bottom - r.Top < 1) return;
  if (QPainter* p = maler(true, true)) p->drawRect(formBox(r));
}

void TQtZeichenflaeche::Ellipse(const TRechteck& r) {
  if (r.Right - r.Left < 1 || r.Bottom - r.Top < 1) return;
  if (QPainter* p = maler(true, true)) p->drawEllipse(formBox(r));
}

void TQtZeichenflaeche::Polygon(const std::vector<TPunkt>& punkte) {
  if (punkte.size() < 2) return;
  QPolygon polygon;
  for (const TPunkt& punkt : punkte) polygon << QPoint(punkt.X, punkt.Y);
  if (QPainter* p = maler(true, true)) p->drawPolygon(polygon);
}

void TQtZeichenflaeche::Bogen(const TRechteck& r, TPunkt von, TPunkt bis) {
  if (r.Right - r.Left < 1 || r.Bottom - r.Top < 1) return;
  const QRect box = formBox(r);
  const QPointF mitte = QRectF(box).center();
  const double anfang = richtung(mitte, von);
  double bogen = richtung(mitte, bis) - anfang;
  while (bogen <= 0.0) bogen += 360.0;  // counter-clockwise; equal rays give the whole ellipse
  if (QPainter* p = maler(true, false))
    p->drawArc(box, static_cast<int>(std::lround(anfang * 16.0)), static_cast<int>(std::lround(bogen * 16.0)));
}

void TQtZeichenflaeche::SetzePixel(int32_t x, int32_t y, TFarbe farbe) {
  // A picture takes the pixel directly: reading and writing pixels in turn
  // (blended outlines) then opens no painter per pixel.
  if (m_fremderMaler == nullptr && m_bild != nullptr) {
    if (!m_bild->valid(x, y)) return;
    Abschliessen();
    m_bild->setPixelColor(x, y, QtFarbe(farbe));
    return;
  }
  if (QPainter* p = maler(false, false)) {
    p->setPen(QtFarbe(farbe));
    p->drawPoint(x, y);
  }
}

TFarbe TQtZeichenflaeche::Pixel(int32_t x, int32_t y) const {
  if (m_bild == nullptr || !m_bild->valid(x, y)) return 0;
  Abschliessen();
  return FarbeAusQt(m_bild->pixelColor(x, y));
}

void TQtZeichenflaeche::KopiereBild(const TRechteck& ziel, TBild& quelle, std::optional<TFarbe> transparent) {
  const auto* qtQuelle = dynamic_cast<const TQtBild*>(&quelle);
  if (qtQuelle == nullptr || qtQuelle->Bild().isNull()) return;
  QImage bild = qtQuelle->Bild();
  if (!transparent) transparent = quelle.Transparenz();
  if (transparent) {
    bild = bild.convertToFormat(QImage::Format_ARGB32);
    const QRgb weg = QtFarbe(*transparent).rgb();
    for (int y = 0; y < bild.height(); ++y) {
      auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
      for (int x = 0; x < bild.width(); ++x)
        if ((zeile[x] | 0xFF000000u) == weg) zeile[x] = 0;
    }
  }
  if (QPainter* p = maler(false, false))
    p->drawImage(QRect(ziel.Left, ziel.Top, ziel.Right - ziel.Left, ziel.Bottom - ziel.Top), bild);
}

QPaintDevice* TQtZeichenflaeche::geraet() const { return m_fremderMaler ? m_fremderMaler->device() : m_bild; }

int32_t TQtZeichenflaeche::TextBreite(const std::string& text) const {
  return QFontMetrics(m_schrift, geraet()).horizontalAdvance(QtText(text));
}

int32_t TQtZeichenflaeche::TextHoehe(const std::string&) const { return QFontMetrics(m_schrift, geraet()).height(); }

TQtBild::TQtBild(int32_t breite, int32_t hoehe)
    : m_bild(std::max(breite, 0), std::max(hoehe, 0), QImage::Format_RGB32) {
  if (!m_bild.isNull()) m_bild.fill(Qt::white);
}

bool TQtBild::Laden(const std::string& datei) {
  QImage geladen;
  if (!geladen.load(QtText(datei))) return false;
  m_flaeche.Abschliessen();
  m_bild = geladen.convertToFormat(QImage::Format_RGB32);
  return true;
}

bool TQtBild::Speichern(const std::string& datei) const { return SpeichereBild(Bild(), datei); }

std::unique_ptr<TBild> TQtBild::Kopie() const {
  auto kopie = std::make_unique<TQtBild>(0, 0);
  kopie->m_bild = Bild();  // shared until one of them is drawn on
  kopie->SetzeTransparenz(Transparenz());
  return kopie;
}

const QImage& TQtBild::Bild() const {
  m_flaeche.Abschliessen();
  return m_bild;
}

std::unique_ptr<TBild> TQtZeichenBackend::NeuesBild(int32_t breite, int32_t hoehe) {
  return std::make_unique<TQtBild>(breite, hoehe);
}
