/*
 * Paints the year as coloured day columns above the month names and edits the caller's day array
 * directly. A click flips one month, while zeigeJahrdetail works on the form's copy and takes it
 * over on OK. Both then count, refresh the label and emit OnChange in this order, so a receiver
 * already finds the new sum. Painting counts again, which picks up changes the caller made in the
 * array.
 */
#include "foundation/ui/jahresuhr.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "foundation/kern/datumsformat.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/jahrdetail.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

// The month (0..11) of a day of the year (1..365).
int monatVon(int tag) {
  // Finds the first month start above the zero-based day and steps back one. Day 32 searches for
  // 31, meets 59 at index 2 and gives 1, February; day 31 searches for 30 and gives 0.
  return static_cast<int>(std::upper_bound(Monatsanfaenge.begin(), Monatsanfaenge.begin() + 12, tag - 1) -
                          Monatsanfaenge.begin()) -
         1;
}

}  // namespace

TJahresUhr::TJahresUhr(QWidget* eltern) : QWidget(eltern) {
  setMouseTracking(true);
  setToolTip(QtText(_("Jahreszeitschaltuhr: Klicken Sie um Monate ein- oder auszuschalten!")));
}

QSize TJahresUhr::sizeHint() const { return QSize(Tage, streifenhoehe() + fontMetrics().height() + 2); }

void TJahresUhr::SetWerte(uint8_t* werte) {
  m_werte = werte;
  // New values arm the report again, should they be missing once more.
  m_fehlendGemeldet = false;
  zaehle();
  update();
}

// The button is a guarded pointer and may be gone; the strip then falls back to its fixed height.
int TJahresUhr::streifenhoehe() const { return m_mitLupe && m_lupe ? m_lupe->height() : Streifenhoehe; }

void TJahresUhr::zaehle() {
  m_summe =
      m_werte ? static_cast<int32_t>(std::count_if(m_werte, m_werte + Tage, [](uint8_t w) { return w != 0; })) : 0;
}

void TJahresUhr::zeigeSumme() {
  if (m_betriebLabel) m_betriebLabel->setText(QtText(ZahlMitTausendern(0, 0, m_summe) + " " + _("Tage")));
}

// A message box from within a paint or mouse event would come up again with
// every repaint and every move of the mouse: the missing values are reported
// once, after the event.
void TJahresUhr::meldeFehlendeWerte() {
  if (m_fehlendGemeldet) return;
  m_fehlendGemeldet = true;
  // With the clock as context, the call is dropped if the clock is destroyed first.
  QTimer::singleShot(0, this, [] { ZeigeNachricht("Werte-Pointer Jahrzeiten = nil!"); });
}

void TJahresUhr::paintEvent(QPaintEvent*) {
  if (m_werte == nullptr) {
    meldeFehlendeWerte();
    return;
  }
  zaehle();
  zeigeSumme();
  const int hoehe = streifenhoehe();
  if (m_lupe) {
    m_lupe->setVisible(m_mitLupe);
    // The button may have another parent than the clock, so the spot just right of the last column
    // goes through global coordinates into that parent's own.
    if (QWidget* lupenEltern = m_lupe->parentWidget(); m_mitLupe && lupenEltern)
      m_lupe->move(lupenEltern->mapFromGlobal(mapToGlobal(QPoint(Tage + 1, 0))));
  }
  QPainter maler(this);
  TQtZeichenflaeche flaeche(maler);
  for (int tag = 0; tag < Tage; ++tag) {
    const bool an = m_werte[tag] != 0;
    flaeche.SetzeStift({!an ? FarbeWeiss : isEnabled() ? FarbeGruen : FarbeGrau, 1, TStiftArt::Durchgezogen});
    flaeche.Linie(tag, 0, tag, hoehe);
  }
  flaeche.SetzeStift({FarbeSchwarz, 1, TStiftArt::Durchgezogen});
  flaeche.SetzePinsel({FarbeButtonflaeche, false});
  flaeche.SetzeSchriftfarbe(FarbeSchwarz);
  for (int monat = 0; monat < 12; ++monat) {
    flaeche.Text(Monatsanfaenge[static_cast<size_t>(monat)] + 3, hoehe, KurzeMonatsnamen()[static_cast<size_t>(monat)]);
    // January needs no separator, as it starts at the left edge.
    if (monat > 0)
      flaeche.Linie(Monatsanfaenge[static_cast<size_t>(monat)], 0, Monatsanfaenge[static_cast<size_t>(monat)],
                    height());
  }
}

void TJahresUhr::mousePressEvent(QMouseEvent* ereignis) {
  if (m_werte == nullptr) {
    meldeFehlendeWerte();
    return;
  }
  const QPoint punkt = ereignis->position().toPoint();
  // Only the strip reacts, not the month names below; this also keeps the index within 0 to 364.
  if (ereignis->button() != Qt::LeftButton || punkt.x() < 0 || punkt.x() >= Tage || punkt.y() < 0 ||
      punkt.y() >= streifenhoehe())
    return;
  const int monat = monatVon(punkt.x() + 1);
  // The clicked day decides for the whole month, even a mixed one. Column 60 is day 61 in March:
  // indexes 59 to 89 all get the opposite of its state.
  const uint8_t neu = m_werte[punkt.x()] != 0 ? 0 : 1;
  const int anfang = Monatsanfaenge[static_cast<size_t>(monat)];
  // December takes its end from the entry at index 12, one past the last month.
  std::fill(m_werte + anfang, m_werte + Monatsanfaenge[static_cast<size_t>(monat) + 1], neu);
  zaehle();
  zeigeSumme();
  emit OnChange();
  update();
}

void TJahresUhr::mouseMoveEvent(QMouseEvent* ereignis) {
  if (m_werte == nullptr) {
    meldeFehlendeWerte();
    return;
  }
  const QPoint punkt = ereignis->position().toPoint();
  if (punkt.x() >= 0 && punkt.x() < Tage && punkt.y() >= 0 && punkt.y() < streifenhoehe()) {
    const int monat = monatVon(punkt.x() + 1);
    // Column 60 gives 61 - 59 = 2, the second of March.
    const int tagImMonat = punkt.x() + 1 - Monatsanfaenge[static_cast<size_t>(monat)];
    setToolTip(QString::number(tagImMonat) + QLatin1Char('.') + QtText(KurzeMonatsnamen()[static_cast<size_t>(monat)]));
  } else {
    setToolTip(QtText(_("Jahreszeitschaltuhr: Klicken Sie um Monate ein- oder auszuschalten!")));
  }
}

void TJahresUhr::zeigeJahrdetail() {
  if (m_werte == nullptr) {
    meldeFehlendeWerte();
    return;
  }
  TJahrdetail2 form(this);
  form.SetzeWerte(m_werte);
  // After a cancel the form's copy is dropped and the caller's array stays untouched.
  if (ZeigeModal(form) == QDialog::Accepted) {
    form.HoleWerte(m_werte);
    zaehle();
    zeigeSumme();
    emit OnChange();
  }
  update();
}
