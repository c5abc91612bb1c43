/*
 * Lets the user switch days of the year in a grid of twelve month rows. The grid holds a working
 * copy: SetzeWerte fills it, the mouse changes it and HoleWerte reads it out. A press fixes the
 * anchor day and the state to write, moves stretch the range, and the release writes that state
 * into its days. The form connects the grid's signals to its two labels and closes with accept or
 * reject; it copies nothing back by itself, so its caller has to call HoleWerte.
 */
#include "foundation/ui/jahrdetail.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/kern/datumsformat.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

constexpr int Legendenabstand = 10;  // below the grid [pixels]

QString datum(int tag) { return QtText(DatumText(ZeitAusDatum(tag))); }

// The month (1..12) and day of the month of a day of the year.
std::pair<int, int> monatUndTag(int tag) {
  // Monatsanfaenge counts the days before each month. Day 31 is not above 31 and stays in month 1;
  // day 32 moves on to month 2 and gives 32 - 31 = 1, the first of February.
  int monat = 1;
  while (monat < 12 && tag > Monatsanfaenge[static_cast<size_t>(monat)]) ++monat;
  return {monat, tag - Monatsanfaenge[static_cast<size_t>(monat - 1)]};
}

}  // namespace

TJahrdetailGitter::TJahrdetailGitter(QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("PaintBox1"));
  // Without tracking, moves arrive only while a button is held, and the status line could not show
  // the date under a hovering mouse.
  setMouseTracking(true);
  setMinimumSize(sizeHint());
}

// Painting, Zelle and TagAn all start from this margin, so the cells and the hit test shift
// together when the font changes.
int TJahrdetailGitter::linkerRand() const { return fontMetrics().horizontalAdvance(QStringLiteral("Dez")) + 10; }

QSize TJahrdetailGitter::sizeHint() const {
  // With the present constants 20 + 180 + 10 + 10 = 220 pixels, plus one line of text for the
  // legend.
  const int unten = Oben + 12 * Zeilenabstand + Legendenabstand + Zellenhoehe + fontMetrics().height();
  return QSize(linkerRand() + 31 * Zellenbreite + 10, unten);
}

QRect TJahrdetailGitter::Zelle(int tag) const {
  const auto [monat, tagImMonat] = monatUndTag(tag);
  return QRect(linkerRand() + (tagImMonat - 1) * Zellenbreite, Oben + (monat - 1) * Zeilenabstand, Zellenbreite,
               Zellenhoehe);
}

// The inverse of Zelle. A point 20 pixels right of the margin and 17 below Oben gives column 1 and
// row 1, two pixels into the row, hence 31 + 1 + 1 = day 33, the second of February.
int TJahrdetailGitter::TagAn(QPoint punkt) const {
  const int spalte = (punkt.x() - linkerRand()) / Zellenbreite;
  const int zeile = (punkt.y() - Oben) / Zeilenabstand;
  // Division rounds toward zero, so a point up to 14 pixels left of or above the grid also yields
  // column or row 0; that is why the coordinates themselves are compared. The row must be checked
  // before it indexes the month tables.
  if (punkt.x() < linkerRand() || punkt.y() < Oben || zeile > 11 || spalte > 30) return 0;
  if (punkt.y() - Oben - zeile * Zeilenabstand >= Zellenhoehe) return 0;  // between two rows
  if (spalte >= Monatslaengen[static_cast<size_t>(zeile)]) return 0;
  return Monatsanfaenge[static_cast<size_t>(zeile)] + spalte + 1;
}

std::string TJahrdetailGitter::aktion() const { return m_tage[0] != 0 ? _("Einschalten") : _("Ausschalten"); }

void TJahrdetailGitter::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  const QFontMetrics metrik = maler.fontMetrics();
  maler.setPen(Qt::black);
  // The day numbers a point smaller, so that two digits fit a column.
  QFont klein = font();
  // A font sized in pixels reports a point size of -1; the lower bound keeps the value one that Qt
  // accepts.
  klein.setPointSize(std::max(1, klein.pointSize() - 1));
  maler.setFont(klein);
  for (int k = 1; k <= 31; ++k)
    maler.drawText(QRect(linkerRand() + (k - 1) * Zellenbreite, 5, Zellenbreite, metrik.height()),
                   Qt::AlignHCenter | Qt::TextDontClip, QString::number(k));
  maler.setFont(font());
  const auto& monate = KurzeMonatsnamen();
  for (int monat = 0; monat < 12; ++monat)
    maler.drawText(QRect(5, Oben + monat * Zeilenabstand, linkerRand() - 5, Zellenhoehe),
                   Qt::AlignVCenter | Qt::TextDontClip, QtText(monate[static_cast<size_t>(monat)]));
  const bool vorschau = m_anker > 0 && m_aktuell > 0;
  for (int tag = 1; tag <= 365; ++tag) {
    // Days in the dragged range take the pending state from index 0, the others their stored one.
    const bool an = vorschau && tag >= vonTag() && tag <= bisTag() ? m_tage[0] != 0 : An(tag);
    maler.setBrush(QtFarbe(an ? FarbeGruen : FarbeWeiss));
    maler.drawRect(Zelle(tag));
  }
  const int y = Oben + 12 * Zeilenabstand + Legendenabstand;
  int x = linkerRand();
  for (const auto& [farbe, text] :
       {std::pair{FarbeGruen, _("In Betrieb")}, std::pair{FarbeWeiss, _("Ausser Betrieb")}}) {
    maler.setBrush(QtFarbe(farbe));
    maler.drawRect(x, y, Zellenbreite, Zellenhoehe);
    x += Zellenbreite + 5;
    const QString beschriftung = QtText(text);
    maler.drawText(QRect(x, y - 2, metrik.horizontalAdvance(beschriftung) + 2, metrik.height()), Qt::AlignLeft,
                   beschriftung);
    x += metrik.horizontalAdvance(beschriftung) + 20;
  }
}

void TJahrdetailGitter::mousePressEvent(QMouseEvent* ereignis) {
  // Sent before the button and the cell are checked, so that a press of any kind hides the hint
  // and the release brings it back.
  emit HinweisSichtbar(false);
  const int tag = TagAn(ereignis->position().toPoint());
  if (ereignis->button() != Qt::LeftButton || tag == 0) return;
  m_anker = m_aktuell = m_zuletzt = tag;
  // The first day alone decides: its opposite goes to the whole range, whatever the other days
  // hold.
  m_tage[0] = An(tag) ? 0 : 1;
  emit Status(QtText(aktion() + " " + _(" am: ") + " ") + datum(tag));
  update();
}

void TJahrdetailGitter::mouseMoveEvent(QMouseEvent* ereignis) {
  const int tag = TagAn(ereignis->position().toPoint());
  if (!(ereignis->buttons() & Qt::LeftButton)) {
    if (tag > 0) emit Status(QtText(_("Datum : ") + " ") + datum(tag));
    return;
  }
  // Gaps between cells leave the range as it was, and moves within one day cause no repaint. A
  // negative anchor means that the button went down outside the cells.
  if (tag == 0 || tag == m_zuletzt || m_anker < 0) return;
  m_zuletzt = m_aktuell = tag;
  emit Status(QtText(aktion() + " " + _(" vom: ") + " ") + datum(vonTag()) + QtText(" " + _(" bis ")) +
              datum(bisTag()));
  update();  // the range shows the pending state; the days themselves stay
}

void TJahrdetailGitter::mouseReleaseEvent(QMouseEvent*) {
  emit HinweisSichtbar(true);
  // A click without a move has both ends on the same day and switches just that one. vonTag and
  // bisTag order the ends, so dragging backwards works too.
  if (m_anker > 0 && m_aktuell > 0)
    for (int tag = vonTag(); tag <= bisTag(); ++tag) m_tage[static_cast<size_t>(tag)] = m_tage[0];
  // Ends the preview; the next paint reads the stored days again.
  m_anker = m_aktuell = m_zuletzt = -1;
  update();
}

TJahrdetail2::TJahrdetail2(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("Jahrdetail2"));
  setWindowTitle(QtText(_("Definition der Betriebszeiten")));
  auto* spalte = new QVBoxLayout(this);
  Gitter = new TJahrdetailGitter(this);
  spalte->addWidget(Gitter);
  LHinweis = new QLabel(QtText(_("Um mehrere Tage umzuschalten, ziehen Sie mit der linken Maustaste  ")), this);
  LHinweis->setObjectName(QStringLiteral("LHinweis"));
  spalte->addWidget(LHinweis);
  LStatus = new QLabel(this);
  LStatus->setObjectName(QStringLiteral("LStatus"));
  spalte->addWidget(LStatus);
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("BottomPanel"));
  auto* knoepfe = new QHBoxLayout(panel);
  knoepfe->addStretch();
  BtnOK = new QPushButton(QtText(_("OK")), panel);
  BtnOK->setObjectName(QStringLiteral("BtnOK"));
  BtnOK->setDefault(true);
  BtnAbbruch = new QPushButton(QtText(_("Abbruch")), panel);
  BtnAbbruch->setObjectName(QStringLiteral("BtnAbbruch"));
  knoepfe->addWidget(BtnOK);
  knoepfe->addWidget(BtnAbbruch);
  spalte->addWidget(panel);
  connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
  connect(Gitter, &TJahrdetailGitter::Status, LStatus, &QLabel::setText);
  connect(Gitter, &TJahrdetailGitter::HinweisSichtbar, LHinweis, &QLabel::setVisible);
  FormCreate();
  adjustSize();
}

void TJahrdetail2::SetzeWerte(const uint8_t* werte) {
  // The caller counts from 0, the grid from 1, since its index 0 is taken by the pending state.
  // werte must hold 365 bytes.
  for (int tag = 1; tag <= 365; ++tag) Gitter->SetzeAn(tag, werte[tag - 1] != 0);
  Gitter->update();
}

void TJahrdetail2::HoleWerte(uint8_t* werte) const {
  // Writes back plain 0 or 1, so another non-zero value of the caller returns as 1.
  for (int tag = 1; tag <= 365; ++tag) werte[tag - 1] = Gitter->An(tag) ? 1 : 0;
}
