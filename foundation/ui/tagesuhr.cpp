#include "foundation/ui/tagesuhr.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/farben.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

constexpr TFarbe FarbeSilber = RGBFarbe(0xC0, 0xC0, 0xC0);
constexpr double Stundenwinkel = 2.0 * std::numbers::pi / 24.0;  // [rad per hour]

// The point at `a` hours clockwise from the top, `radius` from the centre.
QPointF aufKreis(double mitte, double radius, double a) {
  return {mitte + radius * std::sin(a * Stundenwinkel), mitte - radius * std::cos(a * Stundenwinkel)};
}

}  // namespace

TTagesUhr::TTagesUhr(QWidget* eltern) : QWidget(eltern) { resize(sizeHint()); }

void TTagesUhr::SetZeitenArray(TWochenzeiten* werte) {
  m_woche = werte;
  m_fehlendGemeldet = false;
  update();
}

void TTagesUhr::SetZeiten(uint8_t* zeile) {
  m_zeile = zeile;
  m_fehlendGemeldet = false;
  update();
}

void TTagesUhr::Set_TageVar(bool mitTagen) {
  m_tageVar = mitTagen;
  update();
}

void TTagesUhr::Set_allegleich(bool gleich) {
  const bool warGleich = m_alleGleich;
  m_alleGleich = gleich;
  if (!gleich || warGleich || m_woche == nullptr) return;
  for (int tag = 0; tag < 7; ++tag)
    if (tag != m_wochentag) std::memcpy((*m_woche)[tag], (*m_woche)[m_wochentag], 24);
  m_wochentag = 0;
  emit OnChange();
  update();
}

void TTagesUhr::Set_myenabled(bool aktiv) {
  m_aktiv = aktiv;
  setEnabled(aktiv);
  update();
}

void TTagesUhr::SetWochentag(int tag) {
  m_wochentag = std::clamp(tag, 0, 6);
  update();
}

uint8_t* TTagesUhr::zeile() const {
  if (!m_tageVar) return m_zeile;
  return m_woche != nullptr ? (*m_woche)[m_wochentag] : nullptr;
}

const char* TTagesUhr::fehlendeWerteText() const {
  return m_tageVar ? "Werte-Pointer ZeitenArray = nil!" : "Werte-Pointer Zeiten = nil!";
}

// A message box from within a paint event would come up with every repaint:
// the missing table is reported once, after the event.
void TTagesUhr::meldeFehlendeWerte() {
  if (m_fehlendGemeldet) return;
  m_fehlendGemeldet = true;
  QTimer::singleShot(0, this, [text = std::string(fehlendeWerteText())] { ZeigeNachricht(text); });
}

int TTagesUhr::StundeAn(QPoint punkt) const {
  const double dx = punkt.x() - mitte(), dy = punkt.y() - mitte();
  const double abstand = std::hypot(dx, dy);
  if (abstand <= innen() || abstand >= aussen() || dy == 0.0) return -1;
  // Clockwise from the top, in hours 0 <= a < 24; the sector of hour h runs
  // from a = h to h + 1.
  double a = std::atan2(dx, -dy) / Stundenwinkel;
  if (a < 0.0) a += 24.0;
  return std::clamp(static_cast<int>(std::nearbyint(a - 0.5)), 0, 23);
}

void TTagesUhr::paintEvent(QPaintEvent*) {
  const uint8_t* stunden = zeile();
  if (stunden == nullptr) {
    meldeFehlendeWerte();
    return;
  }
  const int c = mitte(), r = aussen(), ri = innen();
  const QRect ring(c - r, c - r, 2 * r, 2 * r);
  QPainter maler(this);
  maler.setFont(font());
  for (int h = 0; h < 24; ++h) {
    const bool an = stunden[h] != 0;
    const QColor farbe = QtFarbe(m_aktiv ? (an ? FarbeGruen : FarbeWeiss) : (an ? FarbeSilber : FarbeGrau));
    maler.setPen(farbe);
    maler.setBrush(farbe);
    // Qt counts angles in sixteenths of a degree counter-clockwise from
    // three o'clock.
    maler.drawPie(ring, (90 - h * 15) * 16, -15 * 16);
    maler.setPen(Qt::black);
    maler.drawLine(QPointF(c, c), aufKreis(c, r, h + 1));
  }
  maler.setBrush(Qt::NoBrush);
  maler.drawArc(ring, 0, 360 * 16);
  maler.drawArc(QRect(c - ri, c - ri, 2 * ri, 2 * ri), 0, 360 * 16);
  const QFontMetrics metrik = maler.fontMetrics();
  for (int h = 0; h < 24; ++h) {
    const double laenge = h % 6 == 0 ? 1.2 * r : h % 3 == 0 ? 1.1 * r : r;
    maler.drawLine(QPointF(c, c), aufKreis(c, laenge, h));
    if (h % 3 != 0) continue;
    const QString zahl = QString::number(h);
    const double b = metrik.horizontalAdvance(zahl), t = metrik.height();
    const QPointF punkt(c + 1.2 * (r + b / 2) * std::sin(h * Stundenwinkel),
                        c - 1.2 * (r + t / 2) * std::cos(h * Stundenwinkel));
    maler.drawText(QRectF(punkt.x() - b / 2, punkt.y() - t / 2, b, t), Qt::AlignCenter, zahl);
  }
  maler.setPen(QtFarbe(FarbeButtonflaeche));
  maler.setBrush(QtFarbe(FarbeButtonflaeche));
  maler.drawEllipse(QPoint(c, c), ri, ri);
}

void TTagesUhr::mousePressEvent(QMouseEvent* ereignis) {
  if (ereignis->button() != Qt::LeftButton || !m_aktiv) return;
  uint8_t* stunden = zeile();
  if (stunden == nullptr) {
    ZeigeNachricht(fehlendeWerteText());
    return;
  }
  const QPoint punkt = ereignis->position().toPoint();
  const double dy = punkt.y() - mitte(), abstand = std::hypot(punkt.x() - mitte(), dy);
  // On the horizontal line through the centre no hour is meant: nothing at all.
  if (dy == 0.0 && abstand > innen() && abstand < aussen()) return;
  std::array<uint8_t, 24> kopie;
  std::memcpy(kopie.data(), stunden, kopie.size());
  if (const int h = StundeAn(punkt); h >= 0) kopie[static_cast<size_t>(h)] = kopie[static_cast<size_t>(h)] != 0 ? 0 : 1;
  if (!m_tageVar) {
    std::memcpy(m_zeile, kopie.data(), kopie.size());
  } else if (m_alleGleich) {
    for (auto& tag : *m_woche) std::memcpy(tag, kopie.data(), kopie.size());
  } else {
    std::memcpy(stunden, kopie.data(), kopie.size());
  }
  emit OnChange();
  update();
}
